#pragma once

#include "Core/Time.h"

/// A moment on the scaled or the real clock, never earlier than the next frame.
class Deadline {
public:
    Deadline() = default;
    Deadline(float seconds, bool realTime)
        : _realTime(realTime), _at(now() + seconds - Slack), _setInFrame(Time::frameCount()) {}

    bool hasPassed() const { return now() >= _at && Time::frameCount() > _setInFrame; }

private:
    /// Keeps rounding from adding a frame to a wait that is a whole number of frames long.
    static constexpr double Slack = 1e-5;

    double now() const { return _realTime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble(); }

    bool _realTime = false;
    double _at = 0;
    std::int64_t _setInFrame = 0;
};
