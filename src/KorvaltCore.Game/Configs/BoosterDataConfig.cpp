/*
 * Maps an authored booster record to its fields and requires a non-empty id.
 */
#include "KorvaltCore.Game/Configs/BoosterDataConfig.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(BoosterDataConfig);

void BoosterDataConfig::Describe(Fields& fields) {
    fields("id", id);
    // The condition is worked out at this very call, so `id` has to be described before it.
    fields.Require(!id.empty(), "a booster needs an id");
    fields("label", label);
    fields("description", description);
    fields("icon", icon);
    fields("earnAmount", earnAmount);
    fields("startAmount", startAmount);
    fields("value", value);
}

}
