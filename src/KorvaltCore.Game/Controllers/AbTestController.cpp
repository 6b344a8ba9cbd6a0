/*
 * Takes a variant number from the remote config, has the subclass apply it through `Process`, and
 * offers a panel section for changing it by hand. `variant` is the shared state: `Construct` and
 * `SetVariant` write it before they call `Process`. A switch in the panel goes through
 * `SetDefault`, then `SetVariant`, then a restart of the level.
 */
#include "KorvaltCore.Game/Controllers/AbTestController.h"

#include "DebugUI/DebugGui.h"
#include "KorvaltCore.Game/API/ICheatPanelGUI.h"
#include "KorvaltCore.Game/API/IDebugLogConsole.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/RemoteConfig/ConfigProperties.h"

namespace KorvaltCore::Game {

void AbTestController::Inject(Injector& inject) {
    inject.Optional(debugLogConsole);
    inject.Optional(cheatPanelGUI);
    inject(remoteConfigsAdaptController);
}

void AbTestController::Construct() {
    variant = remoteConfigsAdaptController->GetConfigValue(gameKey(), 0);
    LogVariant(Process());
    variants = GetVariants();
    if (cheatPanelGUI) {
        cheatPanelGUI->Add({this, &AbTestController::DrawSection}, 0);
    }
}

void AbTestController::SetVariant(int value) {
    variant = value;
    LogVariant(Process());
}

void AbTestController::LogVariant(std::string_view name) const {
    Log(fmt::format("Variant: {} ({})", name, variant));
}

// The call below needs its leading colons, as this method hides the global name `Log`.
void AbTestController::Log(std::string_view message) const {
    ::Log::Info("<color=#FF427C>[ABTest] {}</color> {}", gameKey(), message);
}

void AbTestController::DrawSection(float width, float /*height*/) {
    DebugGui& gui = DebugGui::Get();
    gui.Box(width, [&] {
        gui.Label(gameKey());
        // The number is not checked when it arrives, so the index is guarded here: with three
        // variants, a variant of 5 is shown as plain "5".
        const bool known = variant >= 0 && variant < static_cast<int>(variants.size());
        gui.Label("Variant: " + (known ? variants[variant] : std::to_string(variant)));
        const int chosen = gui.Toolbar(variant, variants);
        // Without this test, each drawing of the section would restart the level.
        if (chosen != variant) {
            SetDefault();
            SetVariant(chosen);
            RestartLevel();
        }
        gui.Row(2, [&] {
            if (gui.Button("Set Default")) {
                SetDefault();
                RestartLevel();
            }
            if (gui.Button("Enable All")) {
                EnableAll();
                RestartLevel();
            }
        });
    });
}

void AbTestController::RestartLevel() {
    // There may be no level at the moment, and then nothing is restarted.
    if (Level* level = LevelManager::instance().level()) {
        level->Restart();
    }
}

}
