#pragma once

#include "KorvaltCore.Game/Models/SoftCurrencyCollectModel.h"

namespace KorvaltCore::Game {

/// The player's money. Every scene makes its own, on the same saved balance.
class PlayerSoftCurrencyCollectModel final : public SoftCurrencyCollectModel {
public:
    PlayerSoftCurrencyCollectModel();
};

}
