#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Settings/SlideControlSettings.h"
#include "KorvaltCore.Plugins/Enums.h"

class Camera;
struct PointerEvent;

namespace KorvaltCore::Tools {
class EventCatcher;
}

namespace KorvaltCore::Game {

/// Turns finger slides along one axis into a smoothed step each tick and an offset that adds the steps up, as a
/// runner steers sideways. Each user gets its own, and assigns `settings` before `Start`.
///
///     slide->settings = *SlideControlSettings::def()->GetById("Runner");
///     slide->Start(UpdateMethod::FixedUpdate);
///     runner->SetLane(slide->offset());
class SlideControlController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;

    /// `None` ticks in every update, with an error.
    void Start(Tools::UpdateMethod updateMethod);
    void Stop() { _started = false; }

    /// In viewport units along the axis.
    float CalcDeltaAxis(Vector3 pos, Vector3 lastPos) const;

    bool started() const { return _started; }
    float offset() const { return _offset; }
    float delta() const { return _delta; }

    std::optional<SlideControlSettings::Settings> settings;
    Tools::Axis2D axis = Tools::Axis2D::X;

private:
    void OnPress(PointerEvent* pointer);
    void OnRelease(PointerEvent* pointer);
    void Tick();
    Vector3 ViewportPoint(const PointerEvent& pointer) const;

    Ref<EventCatcher> eventCatcher;
    Ref<Camera> mainCamera;

    bool _started = false;
    float _offset = 0;
    float _delta = 0;
    Tools::UpdateMethod _updateMethod = Tools::UpdateMethod::Update;
    Ref<PointerEvent> _pointer;
    Vector3 _lastPosition;
    Subscription _ticks;
};

}
