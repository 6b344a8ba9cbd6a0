#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Installers/KorvaltCoreSceneInstaller.h"
#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradesInteractItem.h"

namespace GameCore::GameScene {

/// Fills the store's scene container after the framework's scene services.
class GameSceneInstaller final : public KorvaltCoreSceneInstaller {
public:
    void Describe(Fields& fields) override;
    void InstallBindings() override;

protected:
    std::string_view currSceneName() const override { return "GameScene"; }

private:
    /// Two switches that hide the scene's flat shapes and its world texts, for looking at the models alone.
    void DrawCheats(float width, float height);

    /// The spot where the player buys its own upgrades; none in a scene without one.
    Ref<UpgradesInteractItem> _mainCharacterUpgradesInteractItem;
    bool _shapesOn = true;
    bool _worldTextsOn = true;
};

}
