#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::Game {

/// Collects everything that the scene's states switch on and off. A game derives the handler that does the switching.
class SceneStateHandler : public InSceneController {
public:
    void Inject(Injector& inject) override;
    void Construct() override { AddSwitchables(switchablesByState); }

    void AddSwitchable(ISwitchableByState* switchable);
    void AddSwitchables(const std::vector<Ref<ISwitchableByState>>& switchables);

protected:
    /// An entry is empty once its room or object is gone.
    std::vector<Ref<ISwitchableByState>> _switchables;

private:
    std::vector<Ref<ISwitchableByState>> switchablesByState;
};

/// Hands the switchables of a room's or an object's container to the scene's handler.
class SceneObjectContextSwitchableTunnel final : public CoreController {
public:
    void Inject(Injector& inject) override;
    void Construct() override { sceneStateHandler->AddSwitchables(switchableByStates); }

private:
    Ref<SceneStateHandler> sceneStateHandler;
    std::vector<Ref<ISwitchableByState>> switchableByStates;
};

}
