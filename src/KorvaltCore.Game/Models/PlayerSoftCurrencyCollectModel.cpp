/*
 * Binds the player's balance to one fixed save key, with the starting amount and split mode taken
 * from the game settings.
 */
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"

#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"

namespace KorvaltCore::Game {

PlayerSoftCurrencyCollectModel::PlayerSoftCurrencyCollectModel() {
    const auto& settings = GameCoreSettings::def()->softCurrency;
    Initialize(settings.startAmount.value(), KCStr::SoftCurrencyAmount, settings.splitEarnedAndCollected);
}

}
