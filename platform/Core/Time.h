#pragma once

#include <chrono>
#include <cstdint>

/// The app's three clocks, in seconds since it started: scaled game time, real time, and the fixed physics step. They
/// move only between frames, by what the host hands in.
///
///     position += velocity * Time::deltaTime();
///     Time::SetTimeScale(0); // stops physics, scaled tweens and scaled waits
///     const float waited = Time::unscaledTime() - pressedAt;
namespace Time {

inline constexpr float DefaultFixedDeltaTime = 0.02f;
/// A longer frame counts as this long in game time, so that a hitch does not become a leap.
inline constexpr float MaxDeltaTime = 1.0f / 3;

/// Scaled time since the last frame; inside a fixed step, the step's length.
float deltaTime();
/// Scaled frame time averaged over the last frames, so that one hitch moves it only a little. The same inside a fixed
/// step.
float smoothDeltaTime();
float time();
double timeAsDouble();

/// Real time, which no time scale or hitch limit touches.
float unscaledDeltaTime();
float unscaledTime();
double unscaledTimeAsDouble();

float timeScale();
/// Takes effect from the next frame.
void SetTimeScale(float scale);

float fixedDeltaTime();
/// Never shorter than a tenth of the default, so that a frame takes a bounded number of steps.
void SetFixedDeltaTime(float seconds);

/// How far game time is past the last fixed step, from 0 to 1, for smoothing what moves in fixed steps.
float fixedStepFraction();
/// 0 before the first frame.
std::int64_t frameCount();
std::chrono::sys_seconds utcNow();
/// The device's wall-clock time, in its own time zone.
std::chrono::local_seconds localNow();
std::chrono::local_seconds ToLocal(std::chrono::sys_seconds time);
/// The moment at which the device's clock shows that time.
std::chrono::sys_seconds ToUtc(std::chrono::local_seconds time);

}
