#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Models/StepModel.h"

namespace KorvaltCore::Game {

/// Knows where the current level stands in its season, when the level collection groups levels into seasons.
class SeasonsController final : public Implements<CoreController, IInitializable> {
public:
    void Initialize() override;

    /// Null when the collection has no seasons.
    const std::shared_ptr<StepModel>& stepModel() const { return _stepModel; }

private:
    std::shared_ptr<StepModel> _stepModel;
};

}
