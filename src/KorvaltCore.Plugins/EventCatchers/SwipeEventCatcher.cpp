/*
 * Follows one pointer between press and release and tells its speed to every listener. `OnDown`
 * and `OnUp` only record the state of the press; `Tick` does the measuring, and once the pointer
 * is up it slows each listener's own speed down to zero. All speeds reach the listeners through
 * `Tell`, which stores the value that `Coast` continues from.
 */
#include "KorvaltCore.Plugins/EventCatchers/SwipeEventCatcher.h"

#include "Core/Time.h"

namespace KorvaltCore::Tools {

namespace {

constexpr float CanvasUnitsPerSpeedUnit = 100;

}

void SwipeEventCatcher::Construct() {
    eventCatcher->onDown.On(this, &SwipeEventCatcher::OnDown);
    eventCatcher->onUp.On(this, &SwipeEventCatcher::OnUp);
}

void SwipeEventCatcher::Tick() {
    // Listeners whose callback has died are dropped here, before any speed is sent this tick.
    std::erase_if(_swipeListeners, [](const SwipeListener& listener) { return !listener.callback.IsAlive(); });
    if (_data) {
        MeasureMove();
    }
    if (!_isPressed) {
        // Cleared only after `MeasureMove`, so the movement up to the release still counts.
        _data = nullptr;
        Coast();
    }
}

void SwipeEventCatcher::AddListener(const SwipeAction& callback, float drag, float stopSpeed) {
    _swipeListeners.push_back({{}, drag, stopSpeed, callback});
}

void SwipeEventCatcher::RemoveListener(const SwipeAction& callback) {
    const auto found = std::ranges::find_if(
        _swipeListeners, [&](const SwipeListener& listener) { return listener.callback == callback; });
    if (found != _swipeListeners.end()) {
        _swipeListeners.erase(found);
    }
}

void SwipeEventCatcher::OnDown(PointerEvent* pointer) {
    if (_swipeListeners.empty()) {
        return;
    }
    _isPressed = true;
    _pressTime = Time::time();
    _data = pointer;
    _lastPosition = pointer->position;
    // A zero speed stops whatever was still coasting from the previous swipe.
    Dispatch({});
}

void SwipeEventCatcher::MeasureMove() {
    _swipeDistance = (_data->position - _lastPosition) * eventCatcher->ratio();
    _lastPosition = _data->position;
    // While the game is paused no time passes, and a move has no speed.
    _swipeSpeed = Time::deltaTime() > 0 ? _swipeDistance / Time::deltaTime() / CanvasUnitsPerSpeedUnit : Vector2();
    if (_swipeDistance != Vector2()) {
        Dispatch(_swipeSpeed);
    }
}

void SwipeEventCatcher::Coast() {
    for (std::size_t i = 0; i < _swipeListeners.size(); ++i) {
        const SwipeListener& listener = _swipeListeners[i];
        // A stopped listener is skipped, so the coasting reports its final zero once.
        if (listener.speed == Vector2()) {
            continue;
        }
        // With a drag of 3 and a frame of 0.02 seconds, a speed of 2 becomes 1.88. The clamp keeps
        // a long frame from reversing the direction.
        Vector2 speed = listener.speed * Math::Clamp01(1 - Time::deltaTime() * listener.drag);
        for (int axis = 0; axis < 2; ++axis) {
            if (std::abs(speed[axis]) <= listener.stopSpeed) {
                speed[axis] = 0;
            }
        }
        Tell(i, speed);
    }
}

void SwipeEventCatcher::Dispatch(Vector2 speed) {
    // Backwards, so that a listener removing itself shifts only those already told. The check
    // inside covers a callback that removes several.
    for (std::size_t i = _swipeListeners.size(); i-- > 0;) {
        if (i < _swipeListeners.size()) {
            Tell(i, speed);
        }
    }
}

void SwipeEventCatcher::Tell(std::size_t listener, Vector2 speed) {
    // Stored before the call, because the callback may change the list and make this index stale.
    _swipeListeners[listener].speed = speed;
    const SwipeAction callback = _swipeListeners[listener].callback; // it may remove itself
    if (callback.IsAlive()) {
        const SwipeAction::Arguments arguments(speed);
        callback.Call(&arguments);
    }
}

}
