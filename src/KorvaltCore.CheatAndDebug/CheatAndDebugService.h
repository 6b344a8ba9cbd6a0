#pragma once

#include "DebugUI/LogConsole.h"
#include "KorvaltCore.CheatAndDebug/ActionPattern.h"
#include "KorvaltCore.CheatAndDebug/CheatPanelGUI.h"
#include "KorvaltCore.CheatAndDebug/DebugLogConsoleMediator.h"

namespace KorvaltCoreModules::CheatAndDebug {

class DoubleButtons;

/// The hidden developer tools of one app run: the cheat panel, opened by a tap pattern on two invisible buttons, the
/// FPS meter and the log console. It lives on a persistent object and binds the panel and the console's commands in
/// the static container, so that every container can add to them. The meter and the console are remembered in the
/// device's preferences.
class CheatAndDebugService final : public Component {
public:
    static constexpr std::string_view CheatAndDebugKey = "CheatAndDebug";
    static constexpr std::string_view ConsoleKey = "CheatAndDebug/Console";
    static constexpr std::string_view FPSMeterKey = "CheatAndDebug/FPSMeterShow";

    void InitCheatPanel();
    void InitFPSMeter();
    void InitConsole();

    void SwitchCheatPanel();
    void SwitchConsole();
    void EnableFPSMeter(bool value);
    void SwitchFPS() { EnableFPSMeter(!_fpsMeterEnable); }

    static void Log(std::string_view msg);
    static void LogWarning(std::string_view msg);

    CheatPanelGUI& cheatPanel() const { return *_cheatPanel; }
    /// Null until the meter is first switched on.
    SceneObject* fpsMeter() const { return _fpsMeter.get(); }
    LogConsole* console() const { return _consoleCanvas.get(); }

private:
    void Awake() override;
    void OnGui();
    /// Null, with the mistake logged, if the pattern cannot be tapped.
    std::optional<std::vector<int>> ReadPattern(std::string_view name, std::string_view text) const;
    void OnHardPatternPassed();
    void StartEasyPattern();
    void DrawSwitches(float width, float height);

    std::shared_ptr<DebugLogConsoleMediator> _debugLogConsole;
    std::shared_ptr<CheatPanelGUI> _cheatPanel;
    Ref<DoubleButtons> _doubleButtons;
    Ref<LogConsole> _consoleCanvas;
    Ref<SceneObject> _fpsMeter;
    bool _fpsMeterEnable = false;
    std::unique_ptr<ActionPattern> _hardPattern;
    std::unique_ptr<ActionPattern> _easyPattern;
    std::optional<std::vector<int>> _easyPatternTaps;
};

}
