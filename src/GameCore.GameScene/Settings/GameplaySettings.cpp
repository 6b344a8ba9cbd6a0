/*
 * Ties the tuning fields to their names in the content and demands that a price config is set.
 */
#include "GameCore.GameScene/Settings/GameplaySettings.h"

namespace GameCore::GameScene {

CONTENT_TYPE(GameplaySettings);

void GameplaySettings::Describe(Fields& fields) {
    fields("packPriceConfig", packPriceConfig);
    fields("upgradesAvailableAttractMinInterval", upgradesAvailableAttractMinInterval);
    fields.Require(packPriceConfig != nullptr, "packPriceConfig must be set");
}

}
