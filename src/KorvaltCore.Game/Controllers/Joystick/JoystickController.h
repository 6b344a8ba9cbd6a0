#pragma once

#include "Input/PointerEvent.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::Tools {
class EventCatcher;
}

namespace KorvaltCore::Game {

class JoystickEnablePermissionController;

/// Turns a press anywhere on the screen, and the finger's way from there, into a direction.
class JoystickController final : public Implements<ControllerSwitchableByState, ITickable> {
public:
    static constexpr float TOLERANCE = 0.0001f;

    void Inject(Injector& inject) override;
    void Construct() override;
    void Tick() override;

    /// Disabling it ends a press, which does not come back when it is enabled again.
    void SetEnabled(bool enabled);
    void OnDown(PointerEvent* pointer);
    void OnDrag() { onDrag.Dispatch(); }
    void OnUp();

    /// A press is being followed.
    bool down() const { return _down; }
    bool enabled() const { return _enabled; }
    /// The finger has moved far enough since the press.
    bool active() const { return _active; }
    /// The base, in screen pixels.
    Vector2 downPosition() const { return _downPosition; }
    Vector2 lastScreenDirection() const { return _lastScreenDirection; }
    Vector2 screenDirection() const { return _screenDirection; }
    Vector3 worldDirection() const { return _worldDirection; }
    /// In pixels.
    float deviation() const { return _deviation; }
    float deviationNormalized() const { return _deviationNormalized; }
    float deviationNormalizedUnclamped() const { return _deviationNormalizedUnclamped; }

    /// It has become active, or its base has moved.
    TheSignal<> onDown;
    TheSignal<> onDrag;
    TheSignal<> onUp;

protected:
    void ActivateInternal() override;
    void DeactivateInternal() override;

private:
    void ReleasePress();
    void UpdateDirection(Vector2 position);
    void Deflect(Vector2 direction);

    Ref<EventCatcher> eventCatcher;
    Ref<JoystickEnablePermissionController> enablePermissionController;

    bool _down = false;
    bool _enabled = true;
    bool _active = false;
    Vector2 _downPosition;
    Vector2 _lastScreenDirection;
    Vector2 _screenDirection;
    Vector3 _worldDirection;
    float _deviation = 0;
    float _deviationNormalized = 0;
    float _deviationNormalizedUnclamped = 0;
    std::vector<SignalCallbackPtr> _callbacks;
    Ref<PointerEvent> _pointerData;
};

}
