#pragma once

#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "Rendering/WorldText.h"
#include "Scene/Component.h"

namespace KorvaltCore::IdleArcade {

class UpgradeSpotAnimationItem;

/// A spot where the levels of an upgrade are paid for.
class UpgradeSpotView final : public Component {
public:
    void Describe(Fields& fields) override;

    UpgradePaySection* paySection() const { return _paySectionCached.value(); }
    /// May be null.
    UpgradeSpotAnimationItem* upgradeAnimation() const { return _upgradeAnimation; }
    /// Shows the level reached, after `levelPrefix`. May be null.
    WorldText* levelText() const { return _txtLevel; }
    const std::string& levelPrefix() const { return _levelPrefix; }

private:
    Ref<UpgradeSpotAnimationItem> _upgradeAnimation;
    Ref<WorldText> _txtLevel;
    std::string _levelPrefix = "LV ";
    CachedComponent<UpgradePaySection> _paySectionCached{this};
};

}
