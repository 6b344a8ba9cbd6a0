#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Configs/UpgradePropertyDataConfig.h"
#include "KorvaltCore.Game/Settings/Settings.h"

namespace GameCore::GameScene {

/// The store's own tuning; every value is authored.
class GameplaySettings final : public Settings<GameplaySettings> {
public:
    void Describe(Fields& fields) override;

    /// Gives the price of a packed item by its room and tier.
    Ref<UpgradePropertyDataConfig> packPriceConfig;
    /// The least time between two attract animations of the upgrades desk, in seconds.
    float upgradesAvailableAttractMinInterval = 0;
};

}
