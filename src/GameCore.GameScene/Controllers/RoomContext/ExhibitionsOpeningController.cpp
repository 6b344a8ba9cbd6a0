/*
 * Makes a room's exhibitions controller findable through collectionsModel and validates its units
 * again after a tier upgrade. Construct adds it to the shared list, and the ordered Start
 * subscribes to the upgrade signal.
 */
#include "GameCore.GameScene/Controllers/RoomContext/ExhibitionsOpeningController.h"

#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"
#include "GameCore.GameScene/Misc/GCSgnl.h"

namespace GameCore::GameScene {

namespace {

constexpr int StartOrder = 200;

}

void ExhibitionsOpeningController::Inject(Injector& inject) {
    InconsistentOpeningUnitsController::Inject(inject);
    inject(collectionsModel);
    inject(_room);
    inject(initializeInOrderController);
}

void ExhibitionsOpeningController::Construct() {
    collectionsModel->exhibitionsOpeningControllers.emplace_back(this);
    InconsistentOpeningUnitsController::Construct();
    initializeInOrderController->Add({this, &ExhibitionsOpeningController::Start}, StartOrder);
}

void ExhibitionsOpeningController::Start() {
    hub->Get<GCSgnl::ExhibitionStagesSignals::UpgradeComplete>().On(
        this, &ExhibitionsOpeningController::OnStageUpgradeComplete);
}

void ExhibitionsOpeningController::OnStageUpgradeComplete(ExhibitionStage* /*previous*/, ExhibitionStage* current) {
    // The signal comes through the hub, so the new tier may belong to another room's exhibition;
    // only a tier found among this controller's units counts. Units without stages are skipped.
    const bool ours = std::ranges::any_of(*units, [current](const ExhibitionUnitView* exhibition) {
        return exhibition->stages() && exhibition->stages()->Contains(current);
    });
    if (ours) {
        Validate(true);
    }
}

}
