#pragma once

#include "GameCore.GameScene/Models/ExhibitionSlotUnitModel.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace GameCore::GameScene {

/// Prices a packed item by its room and tier: every room has three price levels, one a tier.
class PackPriceCalculator final : public CoreController {
public:
    /// 0 or more.
    int GetPrice(const ExhibitionSlotUnitModel* slotModel) const;

    static constexpr int LevelsPerRoom = 3;
};

}
