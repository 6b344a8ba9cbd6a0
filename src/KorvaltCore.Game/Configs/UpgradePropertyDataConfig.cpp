/*
 * Describes the authored upgrade records and lets a group tell whether it holds a given upgrade
 * id.
 */
#include "KorvaltCore.Game/Configs/UpgradePropertyDataConfig.h"

#include "KorvaltCore.Game/Views/UI/Upgrades/UpgradePropertyView.h"
#include "Rendering/Sprite.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(UpgradePropertyDataConfig);
CONTENT_TYPE(UpgradesGroupDataConfig);

void UpgradePropertyDataConfig::Describe(Fields& fields) {
    fields("id", id);
    fields("enableAppearance", enableAppearance);
    fields("ownView", ownView);
    fields("viewTemplate", viewTemplate);
    fields("caption", caption);
    fields("description", description);
    fields("icon", icon);
    fields("maxLevel", maxLevel);
    fields("enablePrice", enablePrice);
    fields("priceConfig", priceConfig);
    fields("valueConfig", valueConfig);
    fields("enableMilestone", enableMilestone);
    fields("milestoneConfig", milestoneConfig);
}

// Compares ids in full and stops at the first match; an empty group gives false. The entries must
// be set, since each one visited is dereferenced.
bool UpgradesGroupDataConfig::Has(std::string_view id) const {
    return std::ranges::any_of(propertyConfigs, [id](const auto& config) { return config->id == id; });
}

}
