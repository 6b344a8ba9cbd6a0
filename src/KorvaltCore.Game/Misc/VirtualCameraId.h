#pragma once

#include "Cameras/VirtualCamera.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"

namespace KorvaltCore::Game {

/// Names the virtual camera on its object for the `VirtualCameraController`.
class VirtualCameraId final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& id() const { return _id; }
    VirtualCamera* virtualCamera() const { return _virtualCameraCached.value(); }

private:
    std::string _id;
    CachedComponent<VirtualCamera> _virtualCameraCached{this};
};

}
