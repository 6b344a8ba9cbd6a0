#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Installers/KorvaltCoreProjectInstaller.h"

namespace GameCore::GameScene {

/// The framework's project services, and the store's values that outlive a scene.
class GCProjectInstaller final : public KorvaltCoreProjectInstaller {
public:
    void InstallBindings() override;

private:
    void BindSaves();
};

}
