/*
 * Turns the movement of a pressed pointer into a step and a running offset, once per tick of the
 * chosen frame phase. Start needs the settings, adopts a pointer that is already down, and
 * subscribes to presses, releases and ticks. Stop only lowers a flag, which the subscriptions
 * check to end themselves.
 */
#include "KorvaltCore.Game/Controllers/SlideControlController.h"

#include "Core/Time.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Plugins/EventCatchers/EventCatcher.h"
#include "Rendering/Camera.h"

namespace KorvaltCore::Game {

namespace {

constexpr float DeltaEasePerSecond = 10;

FramePhase PhaseOf(Tools::UpdateMethod method) {
    switch (method) {
    case Tools::UpdateMethod::LateUpdate:
        return FramePhase::LateUpdate;
    case Tools::UpdateMethod::FixedUpdate:
        return FramePhase::FixedUpdate;
    default:
        return FramePhase::Update;
    }
}

}

void SlideControlController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(eventCatcher);
    inject(mainCamera);
}

void SlideControlController::Start(Tools::UpdateMethod updateMethod) {
    if (!settings) {
        throw std::logic_error("Settings can't be null. Assign before call Start.");
    }
    if (updateMethod == Tools::UpdateMethod::None) {
        Log::Error("Can't be used here. Default selected.");
        updateMethod = Tools::UpdateMethod::Update;
    }
    _updateMethod = updateMethod;
    _started = true;
    _pointer = nullptr;
    _lastPosition = {};
    if (PointerEvent* pressed = eventCatcher->GetPointer(0)) {
        OnPress(pressed);
    }
    const auto whileStopped = [this] { return !_started; };
    eventCatcher->onDown.On(this, &SlideControlController::OnPress, true)->OffWhen(whileStopped);
    eventCatcher->onUp.On(this, &SlideControlController::OnRelease, true)->OffWhen(whileStopped);
    // Ends the ticks of an earlier Start, which may be in another phase, before this one's begin.
    _ticks.Dispose();
    _ticks = App::Current().On(PhaseOf(_updateMethod)).Add(this, &SlideControlController::Tick);
}

float SlideControlController::CalcDeltaAxis(Vector3 pos, Vector3 lastPos) const {
    return axis == Tools::Axis2D::X ? pos.x - lastPos.x : pos.y - lastPos.y;
}

void SlideControlController::OnPress(PointerEvent* pointer) {
    _pointer = pointer;
    // The first tick then measures from the point of the press, not from where an earlier slide
    // ended.
    _lastPosition = ViewportPoint(*pointer);
}

void SlideControlController::OnRelease(PointerEvent* pointer) {
    // Letting go of another pointer does not end the slide of the one being followed.
    if (_pointer.get() == pointer) {
        _pointer = nullptr;
    }
}

Vector3 SlideControlController::ViewportPoint(const PointerEvent& pointer) const {
    return mainCamera->ScreenToViewportPoint(Vector3(pointer.position, 0));
}

void SlideControlController::Tick() {
    if (!_started || !level || !settings) {
        _ticks.Dispose();
        return;
    }
    if (!_pointer) {
        // With no pointer the step fades while the offset stays put. At a smoothed frame time of
        // 0.02 s a fifth of it goes each tick, so 0.5 becomes 0.4; the clamp keeps a long frame
        // from overshooting zero.
        _delta += (0 - _delta) * std::clamp(Time::smoothDeltaTime() * DeltaEasePerSecond, 0.0f, 1.0f);
        return;
    }
    const Vector3 position = ViewportPoint(*_pointer);
    const float raw = CalcDeltaAxis(position, _lastPosition);
    const Vector2 in = settings->sensitivityDeltaInput;
    const Vector2 out = settings->sensitivityDeltaOutput;
    // Maps the size of the movement linearly from the input range to the output range. With an
    // input of (0, 0.1) and an output of (1, 2), a movement of 0.05 gets a sensitivity of 1.5 and
    // a step of 0.075.
    const float sensitivity = out.x + (std::abs(raw) - in.x) / (in.y - in.x) * (out.y - out.x);
    _delta = raw * sensitivity;
    _lastPosition = position;
    _offset += _delta;
    if (settings->clampOffset) {
        _offset = std::clamp(_offset, settings->offsetMinMax.x, settings->offsetMinMax.y);
    }
}

}
