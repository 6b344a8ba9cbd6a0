/*
 * Declares SDL versions of three device services, of which only the motor holds resources.
 */
#pragma once

#include "Services/Haptics.h"
#include "Services/SystemMessage.h"
#include "Services/UrlOpener.h"

#include <SDL_haptic.h>

/// The first vibration device that is not a game controller. With none, it does nothing.
class SdlVibrationMotor final : public VibrationMotor {
public:
    SdlVibrationMotor();
    // A copy would close the same device and quit the subsystems a second time.
    SdlVibrationMotor(const SdlVibrationMotor&) = delete;
    SdlVibrationMotor& operator=(const SdlVibrationMotor&) = delete;
    ~SdlVibrationMotor() override;

    void Vibrate(float strength, float seconds) override;

private:
    // Kept apart from _device, since the subsystems must be quit even when no device was found.
    bool _initialized;
    SDL_Haptic* _device = nullptr;
};

class SdlUrlOpener final : public UrlOpener {
public:
    void Open(const std::string& url) override;
};

class SdlSystemMessage final : public SystemMessage {
public:
    void ShowError(const std::string& title, const std::string& text) override;
};
