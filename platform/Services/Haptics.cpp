/*
 * Turns a preset into a coroutine that plays its row of pulses on the motor one after another.
 * Starting a preset stops the coroutine still running, so only a pattern that plays to its end
 * raises the stop event.
 */
#include "Services/Haptics.h"

#include "Core/App.h"

namespace {

struct Pulse {
    float strength = 0;
    float seconds = 0;
};

constexpr float PauseBetweenPulses = 0.05f;
constexpr Pulse PlainBuzz{1, 0.5f};

/// In the order of the presets.
constexpr std::array<std::array<Pulse, 3>, 9> Patterns{{
    {{{0.45f, 0.04f}}},
    {{{0.3f, 0.04f}, {1, 0.1f}}},
    {{{1, 0.1f}, {0.45f, 0.04f}}},
    {{{0.5f, 0.07f}, {0.5f, 0.07f}, {1, 0.15f}}},
    {{{0.2f, 0.04f}}},
    {{{0.5f, 0.08f}}},
    {{{1, 0.16f}}},
    {{{1, 0.04f}}},
    {{{0.2f, 0.16f}}},
}};

}

Haptics& Haptics::Get() {
    return App::Get<Haptics>();
}

void Haptics::Play(HapticPreset preset) {
    _pattern.Stop();
    _pattern = StartRoutine(PlayPattern(preset));
}

void Haptics::Vibrate() {
    App::Get<VibrationMotor>().Vibrate(PlainBuzz.strength, PlainBuzz.seconds);
}

Routine Haptics::PlayPattern(HapticPreset preset) {
    for (const Pulse pulse : Patterns.at(static_cast<std::size_t>(preset))) {
        // Rows with fewer than three pulses are filled up with zero-second ones, which are
        // skipped.
        if (pulse.seconds > 0) {
            App::Get<VibrationMotor>().Vibrate(pulse.strength, pulse.seconds);
            // The wait includes the pulse itself: after one of 0.04 s the next starts at 0.09 s.
            co_await RealSeconds(pulse.seconds + PauseBetweenPulses);
        }
    }
    onPatternStopped.Invoke();
}
