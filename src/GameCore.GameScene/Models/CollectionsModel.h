#pragma once

#include "GameCore.GameScene/Models/ExhibitionSlotUnitModel.h"

namespace GameCore::GameScene {

class ExhibitionsOpeningController;

/// The scene's lists of slot models and of the rooms' exhibition openers. They grow as objects are injected and never
/// shrink within a scene.
class CollectionsModel final : public CoreModel {
public:
    /// Every slot of every exhibition and tier, shown or hidden.
    std::vector<ExhibitionSlotModelPtr> exhibitionSlotModels;
    /// One a room, in the order the rooms are injected.
    std::vector<Ref<ExhibitionsOpeningController>> exhibitionsOpeningControllers;
};

}
