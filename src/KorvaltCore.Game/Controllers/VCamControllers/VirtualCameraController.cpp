/*
 * Collects the scene's virtual cameras into a map by id and switches by turning the old camera's
 * scene object off and the new one's on. When the brain reports an activation, listeners get a
 * start signal, and a completion signal once the blend time is over. Timed steps are delayed
 * tweens with an id.
 */
#include "KorvaltCore.Game/Controllers/VCamControllers/VirtualCameraController.h"

#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Misc/VirtualCameraId.h"
#include "Scene/Scene.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Game {

void VirtualCameraController::Inject(Injector& inject) {
    InSceneController::Inject(inject);
    inject(cameraRigBrain);
}

void VirtualCameraController::Construct() {
    for (const VirtualCameraId* cameraId : Scenes::Get().FindComponents<VirtualCameraId>(true)) {
        Add(cameraId->id(), cameraId->virtualCamera());
    }
    if (!_activeVCam) {
        _activeVCam = main();
    }
    cameraRigBrain->onCameraActivated.Add(this, &VirtualCameraController::OnCameraActivated);
}

// The first camera under an id stays; a duplicate is logged and dropped.
void VirtualCameraController::Add(const std::string& id, VirtualCamera* camera) {
    if (!_virtualCameras.emplace(id, camera).second) {
        Log::Error("Already have virtual camera with such id: {}", id);
    }
}

void VirtualCameraController::Remove(const std::string& id) {
    if (Get(id)) {
        _virtualCameras.erase(id);
    }
}

VirtualCamera* VirtualCameraController::Get(const std::string& id) const {
    const auto found = _virtualCameras.find(id);
    if (found == _virtualCameras.end()) {
        Log::Error("Does not contain virtual camera with id {}", id);
        return nullptr;
    }
    return found->second;
}

VirtualCamera* VirtualCameraController::main() const {
    // Looked up on first use and then kept, so removing the id from the map later does not change
    // the result.
    if (!_main) {
        _main = Get(MainId);
    }
    return _main;
}

void VirtualCameraController::SetFollow(Transform* follow, const std::vector<std::string>& vCamIds) const {
    for (const std::string& id : vCamIds) {
        if (VirtualCamera* camera = Get(id)) {
            camera->follow = follow;
        }
    }
}

void VirtualCameraController::SetActive(VirtualCamera* vCam) {
    if (!vCam || _activeVCam == vCam) {
        return;
    }
    // A real switch drops a pending timed return, which would otherwise pull the view away from
    // the newly chosen camera.
    Tween::Kill(ActivateId);
    // Changed before any signal goes out, so that listeners asking isMainActive get the new
    // answer.
    VirtualCamera* previous = std::exchange(_activeVCam, vCam);
    if (previous) {
        previous->sceneObject()->SetActive(false);
    }
    vCam->sceneObject()->SetActive(true);
    if (isMainActive()) {
        onMainCameraActive.Dispatch();
    }
    hub->Get<KCSgnl::VirtualCameraSignals::Switch>().Dispatch(previous, vCam);
}

void VirtualCameraController::SetActive(VirtualCamera* vCam, float duration, float delay) {
    // Taken before the switch, which overwrites _activeVCam.
    const Ref<VirtualCamera> previous = _activeVCam;
    SetActive(vCam);
    // Needed here too, because SetActive returns before its own Kill when vCam is already active.
    Tween::Kill(ActivateId);
    // With duration 2 and delay 0.5, the return comes after 2.5 seconds.
    CallLater(delay + duration, ActivateId, {this, [this, previous] { SetActive(previous); }});
}

void VirtualCameraController::OnCameraActivated() {
    onCameraSwitchStart.Dispatch();
    if (const float seconds = cameraRigBrain->activeBlendDuration(); seconds > 0) {
        CallLater(seconds, BlendId, {this, [this] { onCameraSwitchComplete.Dispatch(); }});
    } else {
        // Without a blend, start and completion are sent back to back.
        onCameraSwitchComplete.Dispatch();
    }
}

void VirtualCameraController::CallLater(float realSeconds, const char* id, Callback<> callback) const {
    Tween::DelayedCall(realSeconds, std::move(callback)).Id(id).Link(Ref(main())->sceneObject());
}

}
