#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Core/CoreBehaviour.h"
#include "KorvaltCore.Game/RuntimeProperties/RuntimeProperty.h"

namespace GameCore::GameScene {

/// Shows or hides its objects by whether a tutorial runs, and follows it as it starts and ends.
class TutorialVisibility : public InjCoreBehaviour {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override;

protected:
    explicit TutorialVisibility(bool shownDuringTutorial) : _shownDuringTutorial(shownDuringTutorial) {}

private:
    void Apply(bool tutorialActive);

    Ref<IsTutorialActiveRuntimeProperty> isTutorialActive;

    bool _shownDuringTutorial;
    std::vector<Ref<SceneObject>> _objects;
};

/// Keeps its objects out of sight, and so out of reach, while a tutorial runs; something to pay for would lead the
/// player away from it.
class HiddenDuringTutorial final : public TutorialVisibility {
public:
    HiddenDuringTutorial() : TutorialVisibility(false) {}
};

/// Shows its objects only while a tutorial runs, as a hint that a player who knows the store needs no more.
class ShownDuringTutorial final : public TutorialVisibility {
public:
    ShownDuringTutorial() : TutorialVisibility(true) {}
};

}
