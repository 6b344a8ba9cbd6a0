#include "DebugUI/LogConsole.h"

#include "Core/App.h"
#include "DebugUI/ConsoleCommands.h"
#include "DebugUI/DebugGui.h"
#include "Rendering/Screen.h"

CONTENT_TYPE(LogConsole);

namespace {

constexpr std::size_t MaxLines = 200;
constexpr std::array LevelColors{Colors::White, Color::Hex(0xFFD75E), Color::Hex(0xFF7B72)};

// In GUI units.
constexpr float Width = 420;
constexpr float Padding = 6;
constexpr float TitleHeight = 24;
constexpr float CommandRowHeight = 32;
constexpr float BarWidth = 20;

}

void LogConsole::Awake() {
    App::Current().onLog.Add(this, &LogConsole::Record);
    DebugGui::Get().Listen({this, &LogConsole::OnGui});
}

void LogConsole::Record(LogLevel level, std::string_view text) {
    if (_lines.size() == MaxLines) {
        _lines.pop_front();
    }
    _lines.push_back({level, std::string(text)});
    _scrollPosition.y = std::numeric_limits<float>::infinity();
}

void LogConsole::OnGui() {
    if (!isActiveAndEnabled()) {
        return;
    }
    DebugGui& gui = DebugGui::Get();
    const float scale = Screen::size().x / Width;
    const float height = Screen::size().y / scale / 2;
    // Above the banner and the system bar, so that the last lines and the field stay in sight.
    const float top = std::max(0.0f, (Screen::size().y - Screen::openArea().min().y) / scale - height);
    const Rect inner{{Padding, top + TitleHeight}, {Width - 2 * Padding, height - TitleHeight - Padding}};
    gui.SetScale(scale);
    gui.Panel({{0, top}, {Width, height}}, "Console");
    gui.Group(inner, [&] {
        // The controls come first, so that they stay the same ones however many lines there are.
        gui.Row(2, [&] {
            const bool confirmed = gui.TextField(_command, inner.width() * 0.8f);
            if ((gui.Button("Run") || confirmed) && !_command.empty()) {
                // Echoed, so that what comes back can be told from what was asked.
                Log::Info("> {}", _command);
                ConsoleCommands::Get().Execute(std::exchange(_command, {}));
            }
        });
        gui.ScrollView(inner.size - Vector2(0, CommandRowHeight), _scrollPosition, BarWidth, [&] {
            for (const Line& line : _lines) {
                gui.Label(line.text, LevelColors[static_cast<std::size_t>(line.level)]);
            }
        });
    });
}
