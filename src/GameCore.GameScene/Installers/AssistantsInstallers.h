#pragma once

#include "GameCore.GameScene/LevelItems/Characters/AssistantCharacterView.h"
#include "Injection/Context.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/Installers/CharacterInstallers.h"

namespace GameCore::GameScene {

/// Fills a room's container with the services that hire its assistants and keep them working.
class AssistantsInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings() override;

private:
    Ref<AssistantCharacterView> _template;
    /// The crates that this room's assistants carry.
    Ref<ProductDataConfig> _productDataConfig;
};

/// Fills the container of one assistant, which makes it one of the interacting characters.
class AssistantCharacterInstaller final : public InteractorCharacterInstaller<AssistantCharacterView> {};

}
