/*
 * Registers the upgrade spot as content and binds its animation, level text and level prefix to
 * their field names.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradeSpotView.h"

#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradeSpotAnimationItems.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(UpgradeSpotView);

void UpgradeSpotView::Describe(Fields& fields) {
    fields("_upgradeAnimation", _upgradeAnimation);
    fields("_txtLevel", _txtLevel);
    fields("_levelPrefix", _levelPrefix);
}

}
