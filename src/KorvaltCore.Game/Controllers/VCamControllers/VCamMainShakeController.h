#pragma once

#include "KorvaltCore.Game/Controllers/VCamControllers/VirtualCameraController.h"

namespace KorvaltCore::Game {

/// Shakes the main camera.
class VCamMainShakeController final : public CoreController {
public:
    void Inject(Injector& inject) override { inject(virtualCameraController); }
    void Construct() override;

    /// Dies down evenly over that many seconds.
    void Shake(float intensity, float time);

private:
    Ref<VirtualCameraController> virtualCameraController;

    Ref<CameraNoise> _noise;
};

}
