#pragma once

#include "GameCore.GameScene/Saves/TutorialPassedSaveProperty.h"
#include "Injection/Context.h"

namespace GameCore::GameScene {

/// Gives its room the first-run tutorial, for as long as the tutorial has not been passed.
class TutorialInstaller final : public Installer {
public:
    void Inject(Injector& inject) override;
    void InstallBindings() override;

private:
    Ref<TutorialPassedSaveProperty> tutorialPassedSaveProperty;
};

}
