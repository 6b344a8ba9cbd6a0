#pragma once

#include "Cameras/VirtualCamera.h"
#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Controllers/VCamControllers/VirtualCameraController.h"
#include "KorvaltCore.Game/Controllers/VfxStack.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"

#include <deque>
#include <optional>

namespace GameCore::GameScene {

/// Shows the player something that has just become available: the character stops, a camera of its own frames the
/// thing and slowly turns about it, the thing grows in or bursts with confetti and pulses, and then the main camera
/// comes back. Presentations run one after another.
///
///     attention->AnimateScaleUpAndPulse(spot->transform(), 12, {this, [spot] { spot->SetActive(true); }}, {}, {},
///     100);
class ActionAttentionAnimationController final : public ControllerInternal {
public:
    /// Every presentation turns its camera this way about the thing, in degrees over seconds.
    static constexpr float StartYaw = 6;
    static constexpr float EndYaw = -6;
    static constexpr float YawSeconds = 5;
    static constexpr float ScaleUpSeconds = 0.5f;
    static constexpr float PulseScale = 1.15f;
    static constexpr float PulseSeconds = 0.5f;
    static constexpr int Pulses = 3;

    void Inject(Injector& inject) override;
    void Construct() override;

    /// The thing is invisible from the start until the camera has arrived, and then grows in. `startDelay` is in
    /// milliseconds of real time; any callback may be empty.
    void AnimateScaleUpAndPulse(Transform* attentionGrabber, float cameraDistance, Callback<> onReady,
                                Callback<> onStart, Callback<> onComplete, int startDelay);
    void AnimateScaleUpAndPulse(Transform* attentionGrabber, VirtualCamera* virtualCamera, Callback<> onReady,
                                Callback<> onStart, Callback<> onComplete, int startDelay);
    void AnimateConfettiAndPulse(Transform* attentionGrabber, float cameraDistance, Callback<> onReady,
                                 Callback<> onStart, Callback<> onComplete, int startDelay);
    void AnimateConfettiAndPulse(Transform* attentionGrabber, VirtualCamera* virtualCamera, Callback<> onReady,
                                 Callback<> onStart, Callback<> onComplete, int startDelay);
    /// The camera alone: the caller ends the presentation with `OnAnimationComplete`.
    void Animate(Transform* attentionGrabber, float cameraDistance, Callback<> onReady, Callback<> onStart,
                 int startDelay);
    void Animate(VirtualCamera* virtualCamera, Callback<> onReady, Callback<> onStart, int startDelay);

    /// The main camera comes back, and the character may move again.
    void OnAnimationComplete();

    /// A free one of the reserved cameras; when none is free, all of them are free again.
    VirtualCamera* GetCamera();
    void ReturnCamera(VirtualCamera* virtualCamera);
    void SetAttentionGrabber(VirtualCamera* virtualCamera, Transform* attentionGrabber, float cameraDistance);
    /// Turns the camera from one yaw to the other once the switch to it is complete, calls `action` then, and makes
    /// it the live camera.
    void AnimateCameraRotateY(VirtualCamera* virtualCamera, Callback<> action, float startAngle, float endAngle,
                              float duration);

    /// Presentations waiting for the main camera to be live again.
    int queued() const { return static_cast<int>(_queue.size()); }

private:
    void Animate(Callback<> onAnimate, int startDelay);
    void RunOrQueue(Callback<> onAnimate);
    void OnMainCameraActive();
    using Effect = void (ActionAttentionAnimationController::*)(Ref<Transform>, Ref<VirtualCamera>, Callback<>,
                                                                Callback<>);
    /// Takes the camera's turn in the queue, frames the grabber when a distance is given, then plays the effect.
    void Present(Transform* attentionGrabber, VirtualCamera* virtualCamera, std::optional<float> cameraDistance,
                 Effect effect, Callback<> onReady, Callback<> onStart, Callback<> onComplete, int startDelay);
    void GrowIn(Ref<Transform> grabber, Ref<VirtualCamera> camera, Callback<> onReady, Callback<> onComplete);
    void Confetti(Ref<Transform> grabber, Ref<VirtualCamera> camera, Callback<> onReady, Callback<> onComplete);
    void PulseAndEnd(Ref<Transform> grabber, Ref<VirtualCamera> camera, Callback<> onComplete);

    Ref<InteractorCharactersCollection> interactorCharactersCollection;
    Ref<VirtualCameraController> virtualCameraController;
    std::vector<Ref<VirtualCamera>> payAttentionVirtualCameras;
    Ref<VfxStack> vfxStack;

    std::deque<Callback<>> _queue;
    std::vector<Ref<VirtualCamera>> _freeCameras; // in the installer's order at first
};

}
