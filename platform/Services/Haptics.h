#pragma once

#include "Core/Event.h"
#include "Core/Routine.h"

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

/// The device's vibration. This one stands for a device that has none; a host or a test provides its own.
class VibrationMotor {
public:
    virtual ~VibrationMotor() = default;
    /// Replaces the vibration that is running. The strength is from 0 to 1.
    virtual void Vibrate(float /*strength*/, float /*seconds*/) {}
};

/// Plays short patterns on the app's `VibrationMotor`, in real time and one at a time. The app owns it.
///
///     Haptics& haptics = Haptics::Get();
///     haptics.onPatternStopped.Add(this, &Feedback::OnStopped);
///     haptics.Play(HapticPreset::Success);
class Haptics final : public Object {
public:
    static Haptics& Get();

    /// Replaces the pattern that is playing.
    void Play(HapticPreset preset);
    /// One plain, long buzz.
    void Vibrate();

    /// The last pattern has ended, and none took its place.
    Event<> onPatternStopped;

private:
    Routine PlayPattern(HapticPreset preset);

    RoutineHandle _pattern;
};
