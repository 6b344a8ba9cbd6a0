#pragma once

#include "Cameras/VirtualCamera.h"
#include "Core/Event.h"

class Camera;

/// Gives the camera on its object the view of the live `VirtualCamera`, and blends over when another becomes live.
/// Blends run in real time, so they finish while the game is paused.
///
///     "components": { "Camera": {}, "CameraBrain": { "blendSeconds": 1 } }
///     brain->onCameraActivated.Add(this, &Director::OnCut);
///     const float seconds = brain->activeBlendDuration();
class CameraBrain final : public Component {
public:
    /// When the view is worked out: after everything else has moved, or after each physics step.
    enum class UpdateMethod { LateUpdate, FixedUpdate };

    void Describe(Fields& fields) override;

    /// The whole length of the blend under way, or 0 if there is none.
    float activeBlendDuration() const { return _blendLeft > 0 ? _blendSeconds : 0; }

    UpdateMethod updateMethod = UpdateMethod::LateUpdate;
    /// A camera has become live, with the one before it, if any. It comes when the brain next runs, with the blend
    /// already begun; also for the first camera, which gets no blend, and for one that was switched off and on again.
    Event<VirtualCamera*, VirtualCamera*> onCameraActivated;

protected:
    void Awake() override;

private:
    void Run(UpdateMethod now, float realSeconds);

    float _blendSeconds = 1;

    Ref<Camera> _camera;
    Ref<VirtualCamera> _live;
    std::optional<CameraView> _shown;
    CameraView _blendFrom;
    float _blendLeft = 0;
};
