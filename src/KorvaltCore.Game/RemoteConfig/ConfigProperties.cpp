/*
 * Searches the settings' key pairs from the first on, so the earlier of two equal game keys wins;
 * a miss is logged as an error and gives null.
 */
#include "KorvaltCore.Game/RemoteConfig/ConfigProperties.h"

namespace KorvaltCore::Game {

const GameCoreSettings::RemoteConfigs::Config* RemoteConfigsAdaptController::Find(std::string_view gameKey) const {
    for (const auto& config : GameCoreSettings::def()->remoteConfigs.configs) {
        if (config.gameKey == gameKey) {
            return &config;
        }
    }
    Log::Error("Hasn't found key pair with gameKey {}.", gameKey);
    return nullptr;
}

std::string RemoteConfigsAdaptController::ConvertGameKeyToServiceKey(std::string_view gameKey) const {
    const auto* pair = Find(gameKey);
    // A key without a pair is returned unchanged.
    return pair ? pair->serviceKey : std::string(gameKey);
}

}
