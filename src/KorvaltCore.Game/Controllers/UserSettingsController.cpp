/*
 * Listens for the settings switches on the signal hub and writes each new value to its save
 * property; the haptic switch also reaches the haptic service at once. A switch gets a listener
 * only when the game's settings mark it as available.
 */
#include "KorvaltCore.Game/Controllers/UserSettingsController.h"

#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"

namespace KorvaltCore::Game {

void UserSettingsController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(hapticService);
    inject(musicEnabledSaveProperty);
    inject(soundsEnabledSaveProperty);
    inject(hapticEnabledSaveProperty);
}

void UserSettingsController::Construct() {
    namespace Signals = KCSgnl::UserSettingsSignals;
    const auto& settings = GameCoreSettings::def()->userSettings;
    if (settings.availableMusic.value()) {
        hub->Get<Signals::SwitchMusic>().On(this, [this](bool on) { musicEnabledSaveProperty->SetValue(on); });
    }
    if (settings.availableSounds.value()) {
        hub->Get<Signals::SwitchSounds>().On(this, [this](bool on) { soundsEnabledSaveProperty->SetValue(on); });
    }
    // The saved choice goes into the service here, before any switch is heard. When haptics are
    // unavailable, the service is left as it was.
    if (settings.availableHaptic.value()) {
        hapticService->SetEnabled(hapticEnabledSaveProperty->value());
        hub->Get<Signals::SwitchHaptic>().On(this, &UserSettingsController::OnSwitchHaptic);
    }
}

void UserSettingsController::OnSwitchHaptic(bool on) {
    hapticEnabledSaveProperty->SetValue(on);
    hapticService->SetEnabled(on);
}

}
