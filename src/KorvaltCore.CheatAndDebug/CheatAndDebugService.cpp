/*
 * Builds the cheat tools on Awake and switches them at run time. Awake makes the console mediator,
 * the run area and the panel, then the FPS meter and the log console, each of which uses something
 * made before it. Tap patterns, the panel's own buttons and the "fps" command all end in the
 * Switch methods, and the meter and console write their new state to the preferences. The panel
 * itself is drawn from OnGui, through the DebugGui listener.
 */
#include "KorvaltCore.CheatAndDebug/CheatAndDebugService.h"

#include "DebugUI/DebugGui.h"
#include "Injection/Container.h"
#include "KorvaltCore.CheatAndDebug/DoubleButtons.h"
#include "Services/Preferences.h"

namespace KorvaltCoreModules::CheatAndDebug {

namespace {

constexpr std::string_view LogPrefix = "[CheatAndDebug] ";

}

void CheatAndDebugService::Log(std::string_view msg) {
    ::Log::Info("{}{}", LogPrefix, msg);
}

void CheatAndDebugService::LogWarning(std::string_view msg) {
    ::Log::Warning("{}{}", LogPrefix, msg);
}

// The order matters: InitCheatPanel needs _doubleButtons, InitFPSMeter adds a command to
// _debugLogConsole, and InitConsole adds an entry to _cheatPanel. OnGui dereferences _cheatPanel,
// so it is registered last.
void CheatAndDebugService::Awake() {
    const CheatAndDebugSettings& settings = *CheatAndDebugSettings::def();
    _debugLogConsole = std::make_shared<DebugLogConsoleMediator>(settings.customCommandsDescriptionColorHtml());
    Container::Static().BindInstance(_debugLogConsole).AsInterfaces();
    if (settings.runAreaTemplate) {
        _doubleButtons = Instantiate(settings.runAreaTemplate.get(), transform());
    }
    InitCheatPanel();
    InitFPSMeter();
    InitConsole();
    DebugGui::Get().Listen({this, &CheatAndDebugService::OnGui});
}

// With both patterns readable, the hard one opens the panel first and then gives way to the easy
// one. With only one readable, that one toggles the panel for the whole run.
void CheatAndDebugService::InitCheatPanel() {
    _cheatPanel = std::make_shared<CheatPanelGUI>(*this);
    Container::Static().BindInstance(_cheatPanel).AsInterfaces();

    const auto& layout = CheatAndDebugSettings::def()->cheatPanel;
    // Both patterns are read before the buttons are checked, so a mistake in either is logged even
    // when there is no run area.
    const auto hard = ReadPattern("hardPattern", layout.hardPattern);
    _easyPatternTaps = ReadPattern("easyPattern", layout.easyPattern);
    if (!_doubleButtons || !_doubleButtons->btnLeft() || !_doubleButtons->btnRight()) {
        ::Log::Error("{}The run area has no two buttons, so no tap pattern opens the cheat panel.", LogPrefix);
        return;
    }
    // A pattern that cannot be tapped leaves the other one to open the panel.
    if (hard) {
        _hardPattern = std::make_unique<ActionPattern>(*_doubleButtons, *hard);
        if (_easyPatternTaps) {
            // Once, because the handover to the easy pattern must happen a single time; without an
            // easy pattern the hard one stays subscribed below.
            _hardPattern->onPass.Once(this, &CheatAndDebugService::OnHardPatternPassed);
        } else {
            _hardPattern->onPass.On(this, &CheatAndDebugService::SwitchCheatPanel);
        }
    } else if (_easyPatternTaps) {
        StartEasyPattern();
    }
}

// Turns the DataError of a bad text into a logged null, so that one bad pattern does not stop the
// rest of Awake.
std::optional<std::vector<int>> CheatAndDebugService::ReadPattern(std::string_view name, std::string_view text) const {
    try {
        return ActionPattern::Parse(text);
    } catch (const DataError& error) {
        ::Log::Error("{}{}: {}", LogPrefix, name, error.what());
        return std::nullopt;
    }
}

void CheatAndDebugService::OnHardPatternPassed() {
    SwitchCheatPanel();
    // This runs inside _hardPattern's own onPass dispatch, so the object is switched off here and
    // not destroyed.
    _hardPattern->SetEnable(false);
    StartEasyPattern();
}

void CheatAndDebugService::StartEasyPattern() {
    if (!_easyPatternTaps) {
        return;
    }
    _easyPattern = std::make_unique<ActionPattern>(*_doubleButtons, *_easyPatternTaps);
    _easyPattern->onPass.On(this, &CheatAndDebugService::SwitchCheatPanel);
}

void CheatAndDebugService::InitFPSMeter() {
    // Passing the stored value through EnableFPSMeter also creates the meter if it was left on; a
    // stored 0 creates nothing.
    EnableFPSMeter(Preferences::Get().GetInt(FPSMeterKey) > 0);
    _debugLogConsole->AddCommand("fps", "Show/Hide FPS Display", {this, &CheatAndDebugService::SwitchFPS});
}

void CheatAndDebugService::InitConsole() {
    const bool shown = Preferences::Get().GetInt(ConsoleKey) > 0;
    if (const auto& consoleTemplate = CheatAndDebugSettings::def()->consoleTemplate) {
        SceneObject* console = Instantiate(consoleTemplate.get());
        console->KeepAcrossLoads();
        _consoleCanvas = console->GetComponentInChildren<LogConsole>(true);
    }
    if (_consoleCanvas) {
        _consoleCanvas->SetEnabled(shown);
    }
    // Added even without a console, as the same entry also holds the FPS switch.
    _cheatPanel->Add({this, &CheatAndDebugService::DrawSwitches}, 0);
}

void CheatAndDebugService::DrawSwitches(float width, float) {
    DebugGui& gui = DebugGui::Get();
    gui.Box(width, [&] {
        gui.Row(2, [&] {
            if (gui.Button("Switch console")) {
                SwitchConsole();
            }
            if (gui.Button("Switch FPS")) {
                SwitchFPS();
            }
        });
    });
}

void CheatAndDebugService::SwitchCheatPanel() {
    _cheatPanel->SetActive(!_cheatPanel->active());
    LogWarning("Switch cheat panel.");
}

void CheatAndDebugService::SwitchConsole() {
    // Without a console this is false, so the stored preference becomes 0.
    const bool shown = _consoleCanvas && !_consoleCanvas->enabled();
    if (_consoleCanvas) {
        _consoleCanvas->SetEnabled(shown);
    }
    Preferences::Get().SetInt(ConsoleKey, shown ? 1 : 0);
    LogWarning("Switch console.");
}

// The meter is instantiated on the first switch to on and from then on only shown or hidden. The
// flag and the preference change even if no template is set, so SwitchFPS keeps alternating.
void CheatAndDebugService::EnableFPSMeter(bool value) {
    _fpsMeterEnable = value;
    Preferences::Get().SetInt(FPSMeterKey, value ? 1 : 0);
    if (!_fpsMeter && value) {
        if (const auto& meterTemplate = CheatAndDebugSettings::def()->fpsMeterTemplate) {
            _fpsMeter = Instantiate(meterTemplate.get(), transform());
        }
    } else if (_fpsMeter) {
        _fpsMeter->SetActive(value);
    }
}

void CheatAndDebugService::OnGui() {
    _cheatPanel->OnGUI();
}

}
