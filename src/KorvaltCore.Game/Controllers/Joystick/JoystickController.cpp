/*
 * Turns a held pointer into a joystick's direction, in screen and world terms. While active it
 * listens to the event catcher: a press stores the pointer, and `Tick` then follows that pointer
 * until it is no longer down. `UpdateDirection` measures the distance from the press point and
 * `Deflect` turns it into the published values. Listeners hear `onDown` only once the pointer has
 * moved far enough, while `onUp` ends each press, even one that never got that far.
 */
#include "KorvaltCore.Game/Controllers/Joystick/JoystickController.h"

#include "KorvaltCore.Game/Controllers/Joystick/JoystickEnablePermissionController.h"
#include "KorvaltCore.Game/Settings/JoystickSettings.h"
#include "KorvaltCore.Plugins/EventCatchers/EventCatcher.h"

namespace KorvaltCore::Game {

namespace {

/// The joystick lets go before anyone else hears of the release.
constexpr int ReleasePriority = 10000;

// The items are views into `list`, which must outlive them. "a,,b" gives an empty item in the
// middle, "a," gives just "a", and spaces are kept.
std::vector<std::string_view> SplitAtCommas(std::string_view list) {
    std::vector<std::string_view> items;
    while (!list.empty()) {
        items.push_back(list.substr(0, list.find(',')));
        // The last item has no comma after it, so the cut is limited to what is left.
        list.remove_prefix(std::min(items.back().size() + 1, list.size()));
    }
    return items;
}

Vector2 ClampAngle(Vector2 direction, const JoystickSettings& settings) {
    const auto bearing = [](float degrees) {
        return Vector2(std::sin(degrees * Math::Deg2Rad), std::cos(degrees * Math::Deg2Rad));
    };
    // The angle counts anticlockwise and a bearing clockwise, so each bound is reached by way of the other.
    const float angle = Math::SignedAngle(Vector3(settings.origin, 0), Vector3(direction, 0), Vectors::Forward);
    // With the origin pointing up and limits of -45 and 45, a pull to the left measures 90 and
    // yields the bearing -45, which is up and to the left.
    if (angle < settings.angleMinMax.x) {
        return bearing(settings.angleMinMax.y);
    }
    return angle > settings.angleMinMax.y ? bearing(settings.angleMinMax.x) : direction;
}

}

void JoystickController::Inject(Injector& inject) {
    inject(eventCatcher);
    inject.Optional(enablePermissionController);
}

void JoystickController::Construct() {
    if (enablePermissionController) {
        enablePermissionController->AddController(this);
    }
    const JoystickSettings& settings = *JoystickSettings::def();
    AddActivationStates(SplitAtCommas(settings.activateOnState));
    AddDeactivationStates(SplitAtCommas(settings.deactivateOnState));
    if (settings.activateAtStart) {
        Activate();
    }
}

void JoystickController::Tick() {
    // Also the state after the catcher has reported the release, so a press is not ended twice.
    if (!_pointerData) {
        return;
    }
    // A catcher that is blocked keeps the release to itself.
    if (!_pointerData->isDown) {
        OnUp();
        return;
    }
    // Runs before the test, as it may set `_active`: the frame that crosses the threshold sends
    // `onDown` and then `onDrag`.
    UpdateDirection(_pointerData->position);
    if (_active) {
        onDrag.Dispatch();
    }
}

void JoystickController::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) {
        // A finger still held when the joystick is enabled again does not count; it takes a new
        // press.
        ReleasePress();
    }
}

void JoystickController::OnDown(PointerEvent* pointer) {
    _pointerData = pointer;
    _down = true;
    if (const JoystickSettings& settings = *JoystickSettings::def(); !settings.useLastDirection) {
        _lastScreenDirection = settings.defaultDirection;
    }
    _downPosition = pointer->position;
}

void JoystickController::OnUp() {
    // The press is cleared before the signal, so a listener that disables the joystick does not
    // set off a second release.
    _pointerData = nullptr;
    _down = false;
    _active = false;
    onUp.Dispatch();
}

void JoystickController::ActivateInternal() {
    _lastScreenDirection = JoystickSettings::def()->defaultDirection;
    _callbacks = {eventCatcher->onDown.On(this, &JoystickController::OnDown)->When([this] { return _enabled; }),
                  eventCatcher->onUp.On(this, &JoystickController::OnUp)->Priority(ReleasePriority)};
}

void JoystickController::DeactivateInternal() {
    for (const SignalCallbackPtr& callback : std::exchange(_callbacks, {})) {
        callback->Off();
    }
    ReleasePress();
}

void JoystickController::ReleasePress() {
    if (_down) {
        OnUp();
    }
}

void JoystickController::UpdateDirection(Vector2 position) {
    const JoystickSettings& settings = *JoystickSettings::def();
    const Vector2 offset = position - _downPosition;
    const float distance = glm::length(offset);
    // The exchange is reached only past the threshold, so this signal goes out once for a press.
    if (distance >= settings.offsetToEnable && !std::exchange(_active, true)) {
        onDown.Dispatch();
    }

    const float radius = settings.radius * eventCatcher->canvas()->scaleFactor();
    _deviationNormalizedUnclamped = distance / radius;
    // `_down` is tested again because a listener of the signal above may have released the press.
    // The press point is dragged along to keep the pointer on the rim: with a radius of 100 and
    // the pointer 150 to the right, it moves 50 to the right.
    if (_down && settings.followWhenOutside && _deviationNormalizedUnclamped > 1) {
        _downPosition = position - Math::Normalized(offset) * radius;
        onDown.Dispatch();
    }

    Vector2 direction = Math::Normalized(offset);
    if (glm::length(direction) <= TOLERANCE) {
        direction = {};
    }
    Deflect(settings.clampAngles ? ClampAngle(direction, settings) : direction);
    // Follows `Deflect`, which sets the normalized value used here.
    _deviation = radius * _deviationNormalized;
}

void JoystickController::Deflect(Vector2 direction) {
    using enum JoystickSettings::Stiffness;
    const JoystickSettings& settings = *JoystickSettings::def();
    _lastScreenDirection = -direction;
    // Halfway to the rim, `Full` gives 1 and the other settings 0.5; beyond the rim all give 1.
    _deviationNormalized = settings.stiffness == Full ? 1 : Math::Clamp01(_deviationNormalizedUnclamped);
    _screenDirection = direction * _deviationNormalized;
    _worldDirection = Math::Euler(settings.rotateScreenToWorld) *
                      Vector3(settings.stiffness == None ? _screenDirection : direction, 0);
}

}
