/*
 * Implements vibration, opening addresses and error boxes with SDL. The motor picks its device
 * once, when constructed, and the other two keep no state and log a failure instead of throwing.
 */
#include "Host/SdlDevices.h"

#include <SDL.h>

namespace {

// Haptic and joystick indices are unrelated, so the two lists are matched by name.
bool IsGameController(std::string_view hapticName) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (const char* name = SDL_JoystickNameForIndex(i); name && hapticName == name) {
            return true;
        }
    }
    return false;
}

constexpr Uint32 Subsystems = SDL_INIT_HAPTIC | SDL_INIT_JOYSTICK;

}

SdlVibrationMotor::SdlVibrationMotor() : _initialized(SDL_InitSubSystem(Subsystems) == 0) {
    for (int i = 0; _initialized && !_device && i < SDL_NumHaptics(); ++i) {
        const char* name = SDL_HapticName(i);
        _device = name && !IsGameController(name) ? SDL_HapticOpen(i) : nullptr;
        // A device that cannot rumble is closed and _device emptied, so the loop goes on to the
        // next one.
        if (_device && SDL_HapticRumbleInit(_device) != 0) {
            SDL_HapticClose(std::exchange(_device, nullptr));
        }
    }
}

SdlVibrationMotor::~SdlVibrationMotor() {
    if (_device) {
        SDL_HapticClose(_device);
    }
    if (_initialized) {
        SDL_QuitSubSystem(Subsystems);
    }
}

void SdlVibrationMotor::Vibrate(float strength, float seconds) {
    if (_device) {
        // SDL counts in whole milliseconds: 0.25 seconds becomes 250.
        SDL_HapticRumblePlay(_device, strength, static_cast<Uint32>(seconds * 1000));
    }
}

void SdlUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open the address: {}", SDL_GetError());
    }
}

void SdlSystemMessage::ShowError(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0) {
        Log::Warning("Cannot show the message box: {}", SDL_GetError());
    }
}
