#pragma once

#include "KorvaltCore.Game/Configs/DataConfig.h"
#include "Rendering/Sprite.h"

namespace KorvaltCore::Game {

/// A consumable power-up: how it is shown, how many a player starts with and earns per video, and its strength.
class BoosterDataConfig final : public DataConfig {
public:
    void Describe(Fields& fields) override;

    std::string id;
    std::string label;
    std::string description;
    Ref<Sprite> icon;
    /// Added for each rewarded video.
    int earnAmount = 1;
    /// Given once, on a fresh save.
    int startAmount = 0;
    /// For the booster's runner.
    float value = 0;
};

}
