/*
 * Polls a private copy of the counters once a frame until the time runs out or the condition
 * holds.
 */
#include "KorvaltCore.Plugins/Utils/WaitForSecondsWithCondition.h"

#include "Core/Time.h"

namespace KorvaltCore::Tools {

WaitForSecondsWithCondition::WaitForSecondsWithCondition(float seconds, Predicate predicate, float predicateCallRate)
    : _leftSeconds(seconds),
      _predicate(std::move(predicate)),
      _predicateCallRate(predicateCallRate),
      _predicateCountdown(predicateCallRate) {}

Wait WaitForSecondsWithCondition::operator co_await() const {
    return Until([wait = *this, firstFrame = Time::frameCount()]() mutable {
        // Skips the frame in which the wait began, so its delta time is not counted off.
        return Time::frameCount() != firstFrame && wait.IsFinished();
    });
}

bool WaitForSecondsWithCondition::IsFinished() {
    _leftSeconds -= Time::deltaTime();
    _predicateCountdown -= Time::deltaTime();
    if (_leftSeconds <= 0) {
        return true;
    }
    if (_predicateCountdown > 0) {
        return false;
    }
    // Restarts from the full rate and drops the overshoot: at 0.5 with frames of 0.2, the
    // condition is asked every 0.6 seconds.
    _predicateCountdown = _predicateCallRate;
    return _predicate();
}

}
