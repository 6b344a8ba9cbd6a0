#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Configs/UpgradePropertyDataConfig.h"
#include "KorvaltCore.Game/LevelSystem/LevelItem.h"
#include "KorvaltCore.Game/Misc/CachedChildrenList.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"

namespace GameCore::GameScene {

class ExhibitionSlotUnitView;
class ExhibitionStages;
class ExhibitionStagesUpgradeController;
class ExhibitionUnitView;

/// One tier of an exhibition: a podium and a row of slots.
class ExhibitionStage final : public LevelItem {
public:
    void Describe(Fields& fields) override;

    /// The platform; the tier's path-finding bounds and graph update lie under it.
    Transform* podium() const { return _podium; }
    ExhibitionStages* stages() const;
    /// In child order, inactive ones included.
    const std::vector<Ref<ExhibitionSlotUnitView>>& slots() const;

private:
    Ref<Transform> _podium;
    mutable Ref<ExhibitionStages> _stagesCached;
    mutable std::optional<std::vector<Ref<ExhibitionSlotUnitView>>> _slotsCached;
};

/// The tiers of one exhibition in order; index 0 is the first.
class ExhibitionStages final : public CachedChildrenList<ExhibitionStage> {
public:
    void Describe(Fields& fields) override;

    /// The price formula of the tier upgrades.
    UpgradePropertyDataConfig* upgradePriceConfig() const { return _upgradePriceConfig; }
    int priceOffset() const { return _priceOffset; }
    /// Below it, inactive ones included.
    UpgradePaySection* upgradePaySection() const;
    ExhibitionUnitView* exhibitionUnit() const;

    /// Set by the exhibition's upgrade controller as it is injected.
    Ref<ExhibitionStagesUpgradeController> upgradeController;

private:
    Ref<UpgradePropertyDataConfig> _upgradePriceConfig;
    int _priceOffset = 0;
    mutable Ref<UpgradePaySection> _upgradePaySectionCached;
    mutable Ref<ExhibitionUnitView> _exhibitionUnitCached;
};

}
