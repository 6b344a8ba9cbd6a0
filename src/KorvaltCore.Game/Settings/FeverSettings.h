#pragma once

#include "KorvaltCore.Game/Settings/Settings.h"

namespace KorvaltCore::Game {

/// How the fever meter fills, drains and burns.
class FeverSettings final : public Settings<FeverSettings> {
public:
    void Describe(Fields& fields) override;

    /// Seconds that a fever lasts.
    float coolingTime = 2;
    /// Added by each action.
    float gainFactor = 0.1f;
    /// Drained each second while gaining.
    float loseFactorPerSec = 0.2f;
    float amountMin = 0;
    float amountMax = 1;
};

}
