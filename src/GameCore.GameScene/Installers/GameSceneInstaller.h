#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Installers/KorvaltCoreSceneInstaller.h"

namespace GameCore::GameScene {

/// Fills the store's scene container after the framework's scene services.
class GameSceneInstaller final : public KorvaltCoreSceneInstaller {
public:
    void InstallBindings() override;

protected:
    std::string_view currSceneName() const override { return "GameScene"; }
};

}
