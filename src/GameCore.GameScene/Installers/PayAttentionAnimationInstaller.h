#pragma once

#include "Cameras/VirtualCamera.h"
#include "GameCore.GameScene/Module.h"
#include "Injection/Context.h"

namespace GameCore::GameScene {

/// Binds the presentations of what has just become available, with the cameras kept for them. The cameras are
/// authored inactive.
class PayAttentionAnimationInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings() override;

private:
    std::vector<Ref<VirtualCamera>> _payAttentionVirtualCameras;
};

}
