/*
 * Returns ad results to their starting state between shows.
 */
#include "KorvaltCore.Game/Models/AdResultModels.h"

namespace KorvaltCore::Game {

void InterstitialResultModel::Reset() {
    onRun.OffAll();
    onOpen.OffAll();
    onInterstitialClick.OffAll();
    onClose.OffAll();
}

void RVResultModel::Reset() {
    isEarn = false;
    earnAmount = -1;
    onRun.OffAll();
    onOpen.OffAll();
    onEarn.OffAll();
    onFail.OffAll();
    onClose.OffAll();
    // Must follow OffAll, which would drop it; however often Reset runs, one close logs one line.
    onClose.On(this, [this] { Log::Info("RV closed. Earn: {}. Amount: {}", isEarn ? "True" : "False", earnAmount); });
}

}
