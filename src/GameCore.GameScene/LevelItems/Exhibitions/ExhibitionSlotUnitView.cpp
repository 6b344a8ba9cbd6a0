/*
 * Connects a slot's view to its services, its model and its neighbours in the hierarchy. Injection
 * supplies the controllers and the model creator, after which Construct fetches the model. The
 * tier above and the item below are looked up on first use and then kept.
 */
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"

#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionSlotsFillingController.h"
#include "GameCore.GameScene/Controllers/SceneContext/ExhibitionSlotModelCreator.h"
#include "GameCore.GameScene/Controllers/SlotContext/ExhibitionSlotCollectingUnitController.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"

namespace GameCore::GameScene {

CONTENT_TYPE(ExhibitionSlotItem);
CONTENT_TYPE(ExhibitionSlotUnitView);
CONTENT_TYPE(ExhibitionSlotsUnitView);

void ExhibitionSlotUnitView::Describe(Fields& fields) {
    UnitView::Describe(fields);
    fields("_spot", _spot);
    fields("_visitorSelectPoints", _visitorSelectPoints);
}

void ExhibitionSlotUnitView::Inject(Injector& inject) {
    UnitView::Inject(inject);
    inject(collectingController);
    inject(fillingController);
    inject(modelCreator);
    inject(room);
}

void ExhibitionSlotUnitView::Construct() {
    // Needs the injected creator, so it cannot move ahead of Inject. The view passes itself as the
    // key to its model.
    model = modelCreator->GetModel(this);
}

ExhibitionStage* ExhibitionSlotUnitView::stage() const {
    if (!_stageCached) {
        _stageCached = GetComponentInParent<ExhibitionStage>();
    }
    return _stageCached;
}

ExhibitionSlotItem* ExhibitionSlotUnitView::item() const {
    if (!_itemCached) {
        // The item is hidden while the slot is empty, so the search has to include inactive
        // objects or an empty slot would seem to have no item.
        _itemCached = GetComponentInChildren<ExhibitionSlotItem>(true);
    }
    return _itemCached;
}

}
