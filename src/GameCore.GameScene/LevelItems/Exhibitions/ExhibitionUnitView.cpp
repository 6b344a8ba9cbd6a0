/*
 * Reads the authored settings of an exhibition and of the room's list of them, and finds an
 * exhibition's tiers on demand. The indexes in the unit concern its slots, while those in the list
 * concern the exhibitions.
 */
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionUnitView.h"

#include "Cameras/VirtualCamera.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"

namespace GameCore::GameScene {

CONTENT_TYPE(ExhibitionUnitView);
CONTENT_TYPE(ExhibitionUnitViews);

void ExhibitionUnitView::Describe(Fields& fields) {
    UnitView::Describe(fields);
    fields("_freeCratesVirtualCamera", _freeCratesVirtualCamera);
    fields("_slotsDefaultPayedIndexes", _slotsDefaultPayedIndexes);
}

void ExhibitionUnitView::Inject(Injector& inject) {
    UnitView::Inject(inject);
    inject(room);
}

ExhibitionStages* ExhibitionUnitView::stages() const {
    if (!_stagesCached) {
        // Inactive objects are included because tiers are shown one at a time; the lookup must not
        // depend on which one is visible.
        _stagesCached = GetComponentInChildren<ExhibitionStages>(true);
    }
    return _stagesCached;
}

void ExhibitionUnitViews::Describe(Fields& fields) {
    UnitViews::Describe(fields);
    fields("_defaultPayedIndexes", _defaultPayedIndexes);
    fields("_priceOffset", _priceOffset);
}

}
