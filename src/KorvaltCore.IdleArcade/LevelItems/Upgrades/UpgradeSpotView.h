#pragma once

#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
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

private:
    Ref<UpgradeSpotAnimationItem> _upgradeAnimation;
    CachedComponent<UpgradePaySection> _paySectionCached{this};
};

}
