#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/SaveProperties/SaveKeys.h"
#include "KorvaltCore.Haptic/IHapticService.h"

namespace KorvaltCore::Game {

/// Saves the player's music, sound and haptic switches, and applies the haptic one.
class UserSettingsController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

private:
    void OnSwitchHaptic(bool on);

    Ref<IHapticService> hapticService;
    Ref<MusicEnabledSaveProperty> musicEnabledSaveProperty;
    Ref<SoundsEnabledSaveProperty> soundsEnabledSaveProperty;
    Ref<HapticEnabledSaveProperty> hapticEnabledSaveProperty;
};

}
