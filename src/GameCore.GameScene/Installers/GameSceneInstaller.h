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

private:
    /// Two switches that hide the scene's flat shapes and its world texts, for looking at the models alone.
    void DrawCheats(float width, float height);

    bool _shapesOn = true;
    bool _worldTextsOn = true;
};

}
