/*
 * Moves scaled and real time forward once a frame, lets fixed time catch up with scaled time step
 * by step, and converts between UTC and the device's local time. The `Time` functions hold no
 * state; they read and set the one `Clock` that `App` hands out. `BeginFrame` has to come before a
 * frame's calls of `NextFixedStep`, because it moves the time that the steps chase.
 */
#include "Core/Time.h"

#include "Core/App.h"
#include "Core/Clock.h"

#include <ctime>

void Clock::BeginFrame(double realSeconds) {
    // The limit comes before the scale: a frame of 2 s at scale 0.5 adds 1/6 s of game time, while
    // real time gains the full 2 s.
    const double scaled = std::min<double>(realSeconds, Time::MaxDeltaTime) * scale;
    ++frame;
    realTime += realSeconds;
    realDeltaTime = static_cast<float>(realSeconds);
    time += scaled;
    deltaTime = static_cast<float>(scaled);
    // Each frame moves the smoothed time a fifth of the way to its own length; the first frame sets it.
    constexpr float SmoothingWeight = 0.2f;
    smoothDeltaTime = frame == 1 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * SmoothingWeight;
}

bool Clock::NextFixedStep() {
    // Call until it returns false, which also switches `Time::deltaTime` back to the frame's
    // length. With steps of 0.02, fixed time 0.04 and game time 0.07, one step runs to 0.06 and
    // the next call ends the loop.
    inFixedStep = fixedTime + fixedDeltaTime <= time;
    if (inFixedStep) {
        fixedTime += fixedDeltaTime;
    }
    return inFixedStep;
}

float Time::deltaTime() {
    const Clock& clock = App::Get<Clock>();
    return clock.inFixedStep ? clock.fixedDeltaTime : clock.deltaTime;
}

float Time::smoothDeltaTime() {
    return App::Get<Clock>().smoothDeltaTime;
}

float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    return App::Get<Clock>().time;
}
float Time::unscaledDeltaTime() {
    return App::Get<Clock>().realDeltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(unscaledTimeAsDouble());
}
double Time::unscaledTimeAsDouble() {
    return App::Get<Clock>().realTime;
}
float Time::timeScale() {
    return App::Get<Clock>().scale;
}
void Time::SetTimeScale(float scale) {
    App::Get<Clock>().scale = std::max(0.0f, scale);
}
float Time::fixedDeltaTime() {
    return App::Get<Clock>().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    App::Get<Clock>().fixedDeltaTime = std::max(seconds, DefaultFixedDeltaTime / 10);
}
std::int64_t Time::frameCount() {
    return App::Get<Clock>().frame;
}

float Time::fixedStepFraction() {
    const Clock& clock = App::Get<Clock>();
    // Capped because game time can be several steps ahead until the steps have caught up.
    return std::min(1.0f, static_cast<float>(clock.time - clock.fixedTime) / clock.fixedDeltaTime);
}

std::chrono::sys_seconds Time::utcNow() {
    // Counted from the start by real time, so setting the device's clock meanwhile does not shift
    // it. Fractions of a second are cut off.
    return App::Current().config().startedAt + std::chrono::seconds(static_cast<std::int64_t>(unscaledTimeAsDouble()));
}

namespace {

std::chrono::seconds UtcOffsetAt(std::chrono::sys_seconds time) {
    const std::time_t moment = time.time_since_epoch().count();
    std::tm parts{};
    // Without a known offset, local time reads the same as UTC.
    if (!localtime_r(&moment, &parts)) {
        return {};
    }
    return std::chrono::seconds(parts.tm_gmtoff);
}

}

std::chrono::local_seconds Time::localNow() {
    return ToLocal(utcNow());
}

std::chrono::local_seconds Time::ToLocal(std::chrono::sys_seconds time) {
    return std::chrono::local_seconds((time + UtcOffsetAt(time)).time_since_epoch());
}

std::chrono::sys_seconds Time::ToUtc(std::chrono::local_seconds time) {
    // Say the offset goes from +1 h to +2 h at 01:00 UTC, and the reading is 01:30. Taken as UTC
    // it gives +2 h, so the first guess is 23:30 the day before; the offset there is +1 h, which
    // gives 00:30 UTC.
    const std::chrono::sys_seconds asIfUtc(time.time_since_epoch());
    // The offset of the moment itself, which a change of summer time may set apart from the offset of its reading.
    return asIfUtc - UtcOffsetAt(asIfUtc - UtcOffsetAt(asIfUtc));
}
