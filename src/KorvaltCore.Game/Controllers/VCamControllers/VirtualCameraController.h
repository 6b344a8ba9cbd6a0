#pragma once

#include "Cameras/CameraBrain.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::Game {

/// Knows the scene's virtual cameras by id, switches between them, and tells when a blend starts and ends.
class VirtualCameraController final : public Implements<InSceneController, IInitializable> {
public:
    static constexpr const char* MainId = "Main";
    static constexpr const char* BlendId = "VirtualCameraControllerBlendId";
    static constexpr const char* ActivateId = "VirtualCameraControllerActivateId";

    void Inject(Injector& inject) override;
    void Construct() override;
    void Initialize() override {}

    void Add(const std::string& id, VirtualCamera* camera);
    void Remove(const std::string& id);
    /// Null, with an error, for an unknown id.
    VirtualCamera* Get(const std::string& id) const;
    /// The camera that follows the player.
    VirtualCamera* main() const;
    bool isMainActive() const { return _activeVCam == main(); }

    void SetFollow(Transform* follow, const std::vector<std::string>& vCamIds) const;
    void SetActive(const std::string& vCamId) { SetActive(Get(vCamId)); }
    void SetActive(VirtualCamera* vCam);
    void SetActiveMain() { SetActive(main()); }
    /// Returns to the camera that is live now after both times have passed, unless another switch comes first.
    void SetActive(VirtualCamera* vCam, float duration, float delay);

    TheSignal<> onCameraSwitchStart;
    TheSignal<> onCameraSwitchComplete;
    TheSignal<> onMainCameraActive;

private:
    void OnCameraActivated();
    void CallLater(float realSeconds, const char* id, Callback<> callback) const;

    Ref<CameraBrain> cameraRigBrain;

    mutable Ref<VirtualCamera> _main;
    Ref<VirtualCamera> _activeVCam;
    std::map<std::string, Ref<VirtualCamera>> _virtualCameras;
};

}
