/*
 * Forwards presets to the platform's haptics while enabled, and tracks playback through its stop
 * event.
 */
#include "KorvaltCore.Haptic/HapticService.h"

namespace KorvaltCore::Haptic {

void HapticService::Construct() {
    Haptics::Get().onPatternStopped.Add(this, [this] { _playing = false; });
}

void HapticService::Play(HapticPreset preset) {
    if (_enabled) {
        // Set before the call, so a stop reported during it is not overwritten.
        _playing = true;
        Haptics::Get().Play(preset);
    }
}

}
