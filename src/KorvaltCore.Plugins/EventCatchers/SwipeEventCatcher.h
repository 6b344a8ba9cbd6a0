#pragma once

#include "Injection/Injector.h"
#include "KorvaltCore.Plugins/EventCatchers/EventCatcher.h"

namespace KorvaltCore::Tools {

/// Turns drags into swipe speeds, which coast on for each listener after the release.
class SwipeEventCatcher final : public Implements<Service, ITickable> {
public:
    using SwipeAction = KorvaltSignals::SignalHandler<Vector2>;

    void Inject(Injector& inject) override { inject(eventCatcher); }
    void Construct() override;
    void Tick() override;

    /// `drag` is the share of the speed lost in a second; an axis stops once it is down to `stopSpeed`.
    void AddListener(const SwipeAction& callback, float drag, float stopSpeed);
    void RemoveListener(const SwipeAction& callback);

    bool isPressed() const { return _isPressed; }
    /// -1 before the first press.
    float pressTime() const { return _pressTime; }
    /// Of the last frame, in canvas units.
    Vector2 swipeDistance() const { return _swipeDistance; }
    Vector2 swipeSpeed() const { return _swipeSpeed; }

private:
    struct SwipeListener {
        Vector2 speed;
        float drag;
        float stopSpeed;
        SwipeAction callback;
    };

    void OnDown(PointerEvent* pointer);
    void OnUp() { _isPressed = false; }
    void MeasureMove();
    void Coast();
    void Dispatch(Vector2 speed);
    void Tell(std::size_t listener, Vector2 speed);

    Ref<EventCatcher> eventCatcher;

    bool _isPressed = false;
    float _pressTime = -1;
    Vector2 _swipeDistance;
    Vector2 _swipeSpeed;
    Ref<PointerEvent> _data;
    Vector2 _lastPosition;
    std::vector<SwipeListener> _swipeListeners;
};

}
