#include "GameCore.GameScene/Controllers/StageContext/ExhibitionSlotsOpeningController.h"

#include "GameCore.GameScene/Misc/GCStr.h"

namespace GameCore::GameScene {

namespace {

constexpr int StartOrder = 0;

}

void ExhibitionSlotsOpeningController::Inject(Injector& inject) {
    InconsistentOpeningUnitsController::Inject(inject);
    inject.Value(roomExhibitionBaseSaveKey, GCStr::RoomExhibitionBaseSaveKey);
    inject(exhibitionUnit);
    inject(exhibitionUnits);
    inject(initializeInOrderController);
    inject(saveDataProvider);
}

void ExhibitionSlotsOpeningController::Construct() {
    InconsistentOpeningUnitsController::Construct();
    for (ExhibitionSlotUnitView* slot : *units) {
        slot->openingController = this;
    }
    initializeInOrderController->Add({this, &ExhibitionSlotsOpeningController::Start}, StartOrder);
}

}
