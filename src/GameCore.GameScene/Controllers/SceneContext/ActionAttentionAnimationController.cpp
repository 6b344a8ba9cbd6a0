/*
 * Shows objects to the player with reserved cameras, one presentation at a time. The requests meet
 * in Animate(Callback, int), which locks the character's movement, waits out the delay and then
 * runs the presentation, or queues it while the main camera is not active. The scale-up and
 * confetti forms go through Present and end themselves in PulseAndEnd; the plain Animate forms
 * leave the end to the caller, who must call OnAnimationComplete. That call brings back the main
 * camera, whose activation releases the next one in the queue.
 */
#include "GameCore.GameScene/Controllers/SceneContext/ActionAttentionAnimationController.h"

#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "KorvaltCore.Plugins/Animations/PulseAnimations.h"
#include "Tweening/Tween.h"

namespace GameCore::GameScene {

void ActionAttentionAnimationController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(interactorCharactersCollection);
    inject(virtualCameraController);
    inject(payAttentionVirtualCameras);
    inject(vfxStack);
}

void ActionAttentionAnimationController::Construct() {
    _freeCameras = payAttentionVirtualCameras;
    virtualCameraController->onMainCameraActive.On(this, &ActionAttentionAnimationController::OnMainCameraActive);
}

// Takes the first free camera after dropping destroyed ones. When all are out, the list is filled
// again from the reserved ones: with two cameras in use, a third request gets the first of them
// again. Null comes back only if no reserved camera exists.
VirtualCamera* ActionAttentionAnimationController::GetCamera() {
    std::erase_if(_freeCameras, [](const Ref<VirtualCamera>& camera) { return !camera; });
    if (_freeCameras.empty()) {
        std::ranges::copy_if(payAttentionVirtualCameras, std::back_inserter(_freeCameras),
                             [](const Ref<VirtualCamera>& camera) { return camera != nullptr; });
    }
    if (_freeCameras.empty()) {
        Log::Error("No camera is reserved for presentations.");
        return nullptr;
    }
    VirtualCamera* camera = _freeCameras.front();
    _freeCameras.erase(_freeCameras.begin());
    return camera;
}

// Ignores null and a camera that is already listed. The latter happens after GetCamera has
// refilled the list: a camera still in use is then listed before its presentation gives it back.
void ActionAttentionAnimationController::ReturnCamera(VirtualCamera* virtualCamera) {
    if (virtualCamera && std::ranges::find(_freeCameras, Ref(virtualCamera)) == _freeCameras.end()) {
        _freeCameras.emplace_back(virtualCamera);
    }
}

void ActionAttentionAnimationController::SetAttentionGrabber(VirtualCamera* virtualCamera, Transform* attentionGrabber,
                                                             float cameraDistance) {
    virtualCamera->follow = attentionGrabber;
    virtualCamera->previousStateIsValid = false; // no smoothing from whatever it framed before
    if (CameraFraming* framing = virtualCamera->framing()) {
        framing->cameraDistance = cameraDistance;
    }
}

// Movement is locked at once, not after the delay, so the character stays put while the
// presentation waits for its turn. The lock is held in this controller's name until
// OnAnimationComplete, so every presentation has to get there. The delay is in milliseconds: 500
// becomes 0.5 s.
void ActionAttentionAnimationController::Animate(Callback<> onAnimate, int startDelay) {
    interactorCharactersCollection->mainCharacterModel()->DisableMovement(this);
    Tween::DelayedCall(static_cast<float>(startDelay) / 1000.0f, {this, [this, onAnimate] { RunOrQueue(onAnimate); }});
}

void ActionAttentionAnimationController::RunOrQueue(Callback<> onAnimate) {
    if (virtualCameraController->isMainActive()) {
        onAnimate();
    } else {
        _queue.push_back(std::move(onAnimate));
    }
}

void ActionAttentionAnimationController::OnMainCameraActive() {
    if (_queue.empty()) {
        return;
    }
    // Only one is released per activation; the others wait until the main camera is back again. It
    // leaves the queue before it is called, because a presentation whose object has gone ends at
    // once and may bring this handler round again.
    const Callback<> next = std::move(_queue.front());
    _queue.pop_front();
    next();
}

// Switches to the camera and turns it about the vertical axis from startAngle to endAngle, keeping
// its other two angles. The action runs when the switch is complete and the turn begins, not when
// the turn ends.
void ActionAttentionAnimationController::AnimateCameraRotateY(VirtualCamera* virtualCamera, Callback<> action,
                                                              float startAngle, float endAngle, float duration) {
    Transform* transform = virtualCamera->transform();
    const Vector3 angles = transform->localEulerAngles();
    transform->SetLocalEulerAngles({angles.x, startAngle, angles.z});
    const Ref<VirtualCamera> camera = virtualCamera;
    // Owned by the camera, so that presentations on different cameras never share a subscription.
    virtualCameraController->onCameraSwitchComplete.Once(virtualCamera, [camera, action, endAngle, duration] {
        Transform* turning = camera->transform();
        const Vector3 from = turning->localEulerAngles();
        Tween::LocalRotate(turning, {from.x, endAngle, from.z}, duration).Ease(Ease::Linear).Link(camera);
        action();
    });
    // Done after subscribing, so that the completion of the switch cannot be missed.
    virtualCameraController->SetActive(virtualCamera);
}

void ActionAttentionAnimationController::AnimateScaleUpAndPulse(Transform* attentionGrabber, float cameraDistance,
                                                                Callback<> onReady, Callback<> onStart,
                                                                Callback<> onComplete, int startDelay) {
    // The camera is taken now, before the delay and any time in the queue. A null one is passed
    // on, and Present deals with it when the turn comes.
    Present(attentionGrabber, GetCamera(), cameraDistance, &ActionAttentionAnimationController::GrowIn,
            std::move(onReady), std::move(onStart), std::move(onComplete), startDelay);
}

void ActionAttentionAnimationController::AnimateScaleUpAndPulse(Transform* attentionGrabber,
                                                                VirtualCamera* virtualCamera, Callback<> onReady,
                                                                Callback<> onStart, Callback<> onComplete,
                                                                int startDelay) {
    // Without a distance, Present leaves the caller's camera with the target and framing it
    // already has.
    Present(attentionGrabber, virtualCamera, std::nullopt, &ActionAttentionAnimationController::GrowIn,
            std::move(onReady), std::move(onStart), std::move(onComplete), startDelay);
}

void ActionAttentionAnimationController::AnimateConfettiAndPulse(Transform* attentionGrabber, float cameraDistance,
                                                                 Callback<> onReady, Callback<> onStart,
                                                                 Callback<> onComplete, int startDelay) {
    Present(attentionGrabber, GetCamera(), cameraDistance, &ActionAttentionAnimationController::Confetti,
            std::move(onReady), std::move(onStart), std::move(onComplete), startDelay);
}

void ActionAttentionAnimationController::AnimateConfettiAndPulse(Transform* attentionGrabber,
                                                                 VirtualCamera* virtualCamera, Callback<> onReady,
                                                                 Callback<> onStart, Callback<> onComplete,
                                                                 int startDelay) {
    Present(attentionGrabber, virtualCamera, std::nullopt, &ActionAttentionAnimationController::Confetti,
            std::move(onReady), std::move(onStart), std::move(onComplete), startDelay);
}

// The shared path of the scale-up and confetti forms. The object and the camera are held in
// references and tested when the turn comes, since either may be destroyed during the wait.
void ActionAttentionAnimationController::Present(Transform* attentionGrabber, VirtualCamera* virtualCamera,
                                                 std::optional<float> cameraDistance, Effect effect, Callback<> onReady,
                                                 Callback<> onStart, Callback<> onComplete, int startDelay) {
    const Ref<Transform> grabber = attentionGrabber;
    const Ref<VirtualCamera> camera = virtualCamera;
    Animate({this,
             [=, this] {
                 if (!grabber || !camera) {
                     // Nothing was shown, but the movement lock is already in place and has to be
                     // lifted. If the object itself is gone, none of the callbacks run.
                     OnAnimationComplete();
                     if (grabber) {
                         // No camera to show it with: it comes out all the same, only without the tour.
                         onStart();
                         onReady();
                         onComplete();
                     }
                     return;
                 }
                 if (cameraDistance) {
                     SetAttentionGrabber(camera, grabber, *cameraDistance);
                 }
                 onStart();
                 (this->*effect)(grabber, camera, onReady, onComplete);
             }},
            startDelay);
}

void ActionAttentionAnimationController::GrowIn(Ref<Transform> grabber, Ref<VirtualCamera> camera, Callback<> onReady,
                                                Callback<> onComplete) {
    // Hidden before the camera sets off, so that it is not seen at full size on the way. It grows
    // to a scale of 1 whatever it had before, so this suits objects whose normal local scale is 1.
    grabber->SetLocalScale(0.0f);
    AnimateCameraRotateY(camera,
                         {this,
                          [=, this] {
                              onReady();
                              if (!grabber) {
                                  // The object was destroyed during the camera switch; PulseAndEnd
                                  // takes the null reference and goes straight to the end.
                                  PulseAndEnd(grabber, camera, onComplete);
                                  return;
                              }
                              Tween::Scale(grabber, 1.0f, ScaleUpSeconds)
                                  .Ease(Ease::OutBack)
                                  .Link(grabber->sceneObject())
                                  .OnComplete({this, [=, this] { PulseAndEnd(grabber, camera, onComplete); }});
                          }},
                         StartYaw, EndYaw, YawSeconds);
}

// Like GrowIn, but the object keeps its scale and the pulses start as soon as the confetti is
// spawned.
void ActionAttentionAnimationController::Confetti(Ref<Transform> grabber, Ref<VirtualCamera> camera, Callback<> onReady,
                                                  Callback<> onComplete) {
    AnimateCameraRotateY(camera,
                         {this,
                          [=, this] {
                              onReady();
                              if (grabber) {
                                  vfxStack->Spawn(IdleArcadeSettings::def()->confettiVfxId, grabber->position());
                              }
                              PulseAndEnd(grabber, camera, onComplete);
                          }},
                         StartYaw, EndYaw, YawSeconds);
}

// Plays the pulses one after another and then closes the presentation. The caller hears of it
// last, when the main camera has been requested, movement is back and the reserved camera is free,
// so onComplete can start another presentation.
void ActionAttentionAnimationController::PulseAndEnd(Ref<Transform> grabber, Ref<VirtualCamera> camera,
                                                     Callback<> onComplete) {
    const Callback<> end{this, [=, this] {
                             OnAnimationComplete();
                             // A caller's own camera stays the caller's.
                             if (std::ranges::find(payAttentionVirtualCameras, camera) !=
                                 payAttentionVirtualCameras.end()) {
                                 ReturnCamera(camera);
                             }
                             onComplete();
                         }};
    if (!grabber) {
        end();
        return;
    }
    Sequence pulses = Sequence::Create();
    for (int pulse = 0; pulse < Pulses; ++pulse) {
        pulses.Append(PulseAnimations::PulseScaleDefault(grabber, 1, PulseScale, PulseSeconds));
    }
    pulses.Link(grabber->sceneObject()).OnComplete(end);
}

// Without a camera this returns before movement is locked, and neither callback runs.
void ActionAttentionAnimationController::Animate(Transform* attentionGrabber, float cameraDistance, Callback<> onReady,
                                                 Callback<> onStart, int startDelay) {
    VirtualCamera* camera = GetCamera();
    if (!camera) {
        return;
    }
    SetAttentionGrabber(camera, attentionGrabber, cameraDistance);
    Animate(camera, std::move(onReady), std::move(onStart), startDelay);
}

// onStart runs when the presentation gets its turn, and onReady when the camera has arrived. If
// the camera was destroyed in the meantime, only onStart runs.
void ActionAttentionAnimationController::Animate(VirtualCamera* virtualCamera, Callback<> onReady, Callback<> onStart,
                                                 int startDelay) {
    const Ref<VirtualCamera> camera = virtualCamera;
    Animate({this,
             [=, this] {
                 onStart();
                 if (camera) {
                     AnimateCameraRotateY(camera, onReady, StartYaw, EndYaw, YawSeconds);
                 }
             }},
            startDelay);
}

// Ends a presentation and undoes the lock taken in Animate(Callback, int), under the same owner.
void ActionAttentionAnimationController::OnAnimationComplete() {
    virtualCameraController->SetActiveMain();
    interactorCharactersCollection->mainCharacterModel()->EnableMovement(this);
}

}
