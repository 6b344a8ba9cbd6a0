#pragma once

#include "KorvaltCore.Game/Controllers/VCamControllers/VirtualCameraController.h"

namespace KorvaltCore::Game {

/// Eases the main camera to the largest distance that anyone asks for, and back when nobody does.
class MainVCamDistanceController final : public Implements<Service, IInitializable> {
public:
    void Inject(Injector& inject) override { inject(virtualCameraController); }
    void Initialize() override;

    void RequestDistance(float value);
    /// Takes back one request of that value.
    void RemoveRequestedDistance(float distance);
    void SetDistance(float value);

    float defaultDistance = 0;

private:
    void ApplyLargestRequest();

    Ref<VirtualCameraController> virtualCameraController;

    Ref<CameraFraming> _framing;
    std::vector<float> _requestedDistances;
};

}
