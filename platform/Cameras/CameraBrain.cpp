/*
 * Picks the foremost virtual camera, advances it, and puts its view on this object's transform and
 * camera. A change of camera starts a blend from the view last shown, so a change in the middle of
 * a blend does not jump either. Framing uses game time while the blend counts down in real time.
 */
#include "Cameras/CameraBrain.h"

#include "Core/App.h"
#include "Core/Fields.h"
#include "Core/Time.h"
#include "Rendering/Camera.h"

CONTENT_TYPE(CameraBrain);

void CameraBrain::Describe(Fields& fields) {
    fields("blendSeconds", _blendSeconds);
    fields("updateMethod", updateMethod);
}

void CameraBrain::Awake() {
    _camera = GetComponent<Camera>();
    App& app = App::Current();
    // Both phases call `Run`, which drops the one that does not fit, so `updateMethod` can change
    // at any time.
    app.On(FramePhase::Physics).Add(this, [this] { Run(UpdateMethod::FixedUpdate, Time::deltaTime()); });
    app.On(FramePhase::Cameras).Add(this, [this] { Run(UpdateMethod::LateUpdate, Time::unscaledDeltaTime()); });
}

void CameraBrain::Run(UpdateMethod now, float realSeconds) {
    VirtualCamera* foremost = VirtualCamera::Foremost();
    if (now != updateMethod || !foremost || !isActiveAndEnabled()) {
        return;
    }
    VirtualCamera* previous = std::exchange(_live, foremost);
    // The exchange stands first so that the flag is cleared even when the camera differs as well.
    const bool isNew = std::exchange(foremost->_isNewlyEnabled, false) || foremost != previous;
    if (isNew && _shown) {
        foremost->previousStateIsValid = false;
        _blendFrom = *_shown;
        _blendLeft = _blendSeconds;
    } else {
        _blendLeft = std::max(0.0f, _blendLeft - realSeconds);
    }

    CameraView view = foremost->Advance(Time::deltaTime());
    if (_blendLeft > 0) {
        // With 0.25 of 1 second left, t is 0.84. A blend length of 0 never gets here, so nothing
        // is divided by 0.
        const float t = glm::smoothstep(0.0f, 1.0f, 1 - _blendLeft / _blendSeconds);
        view = {Math::Lerp(_blendFrom.position, view.position, t), Math::Slerp(_blendFrom.rotation, view.rotation, t),
                Math::Lerp(_blendFrom.fieldOfView, view.fieldOfView, t)};
    }
    _shown = view;
    transform()->SetPositionAndRotation(view.position, view.rotation);
    if (_camera) {
        _camera->fieldOfView = view.fieldOfView;
    }
    if (isNew) {
        onCameraActivated.Invoke(foremost, previous);
    }
}
