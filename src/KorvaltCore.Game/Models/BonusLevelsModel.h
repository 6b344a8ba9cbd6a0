#pragma once

#include "Content/AssetReference.h"
#include "KorvaltCore.Game/Models/CoreModel.h"

#include <optional>

namespace KorvaltCore::Game {

/// Which bonus level is queued and whether the one now playing is a bonus level. It outlives every scene.
class BonusLevelsModel final : public CoreModel {
public:
    bool IsLevelGoingToBeBonus() const { return levelRefToPlay.has_value(); }

    bool isCurrLevelBonus = false;
    std::optional<AssetReference> levelRefToPlay;
};

}
