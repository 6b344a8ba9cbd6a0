#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Models/StepModel.h"

namespace KorvaltCore::Game {

class LevelManager;

/// Knows where the current level stands in its season, when the level collection groups levels into seasons.
class SeasonsController final : public Implements<CoreController, IInitializable> {
public:
    void Inject(Injector& inject) override;
    void Initialize() override;

    /// Null when the collection has no seasons.
    const std::shared_ptr<StepModel>& stepModel() const { return _stepModel; }

private:
    Ref<LevelManager> levelManager;
    std::shared_ptr<StepModel> _stepModel;
};

}
