/*
 * Links the levels of an exhibition: a tier finds its list above and its slots below, and the list
 * finds its exhibition above and its pay section below. Each lookup waits for the first call and
 * its result is then kept, so the hierarchy should be in place before anyone asks.
 */
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"

#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionUnitView.h"

namespace GameCore::GameScene {

CONTENT_TYPE(ExhibitionStage);
CONTENT_TYPE(ExhibitionStages);

void ExhibitionStage::Describe(Fields& fields) {
    LevelItem::Describe(fields);
    fields("_podium", _podium);
}

ExhibitionStages* ExhibitionStage::stages() const {
    if (!_stagesCached) {
        _stagesCached = GetComponentInParent<ExhibitionStages>();
    }
    return _stagesCached;
}

const std::vector<Ref<ExhibitionSlotUnitView>>& ExhibitionStage::slots() const {
    // The optional tells "not searched yet" from "no slots": an empty result is kept as well.
    // Slots added after the first call do not appear in the list.
    if (!_slotsCached) {
        _slotsCached = ToRefs(GetComponentsInChildren<ExhibitionSlotUnitView>(true));
    }
    return *_slotsCached;
}

void ExhibitionStages::Describe(Fields& fields) {
    CachedChildrenList::Describe(fields);
    fields("_upgradePriceConfig", _upgradePriceConfig);
    fields("_priceOffset", _priceOffset);
}

UpgradePaySection* ExhibitionStages::upgradePaySection() const {
    if (!_upgradePaySectionCached) {
        _upgradePaySectionCached = GetComponentInChildren<UpgradePaySection>(true);
    }
    return _upgradePaySectionCached;
}

ExhibitionUnitView* ExhibitionStages::exhibitionUnit() const {
    if (!_exhibitionUnitCached) {
        // A failed lookup leaves the cache null, so it is tried again next time, unlike the slots
        // above.
        _exhibitionUnitCached = GetComponentInParent<ExhibitionUnitView>();
    }
    return _exhibitionUnitCached;
}

}
