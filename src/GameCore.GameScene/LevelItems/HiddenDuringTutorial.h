#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Core/CoreBehaviour.h"
#include "KorvaltCore.Game/RuntimeProperties/RuntimeProperty.h"

namespace GameCore::GameScene {

/// Keeps its objects out of sight, and so out of reach, while a tutorial runs; something to pay for would lead the
/// player away from it.
class HiddenDuringTutorial final : public InjCoreBehaviour {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override;

private:
    void Apply(bool tutorialActive);

    Ref<IsTutorialActiveRuntimeProperty> isTutorialActive;

    std::vector<Ref<SceneObject>> _objects;
};

}
