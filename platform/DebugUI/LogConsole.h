#pragma once

#include "Core/Log.h"
#include "Core/Math.h"
#include "Scene/Component.h"

#include <deque>

/// Shows the latest lines of the log over the lower half of the screen, above its bottom inset, with a field for
/// `ConsoleCommands`. It records from the moment it wakes, and is on the screen while it is enabled.
///
///     { "components": { "LogConsole": { "enabled": false } } }
///     console->SetEnabled(!console->enabled());
class LogConsole final : public Component {
protected:
    void Awake() override;

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    void Record(LogLevel level, std::string_view text);
    void OnGui();

    std::deque<Line> _lines;
    std::string _command;
    Vector2 _scrollPosition;
};
