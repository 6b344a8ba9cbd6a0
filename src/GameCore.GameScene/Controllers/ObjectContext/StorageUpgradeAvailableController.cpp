/*
 * Gathers the exhibitions under the sector's rooms and decides from them when the upgrade spot may
 * show. Construct hides the spot before any check has run. Start then validates once for what is
 * already open and hooks the onActivate of each exhibition, so later openings are checked too.
 */
#include "GameCore.GameScene/Controllers/ObjectContext/StorageUpgradeAvailableController.h"

namespace GameCore::GameScene {

void StorageUpgradeAvailableController::Inject(Injector& inject) {
    UpgradeSpotRevealController::Inject(inject);
    inject(upgradeSpotView);
    inject(roomsSector);
}

void StorageUpgradeAvailableController::Construct() {
    UpgradeSpotRevealController::Construct();
    spot()->SetActive(false);
    for (const Room* room : roomsSector->rooms()) {
        for (ExhibitionUnitView* exhibition :
             room->GetComponentsInChildren<ExhibitionUnitView>(/*includeInactive*/ true)) {
            _exhibitions.emplace_back(exhibition);
        }
    }
    StartInOrder();
}

void StorageUpgradeAvailableController::Start() {
    Validate(false);
    for (ExhibitionUnitView* exhibition : _exhibitions) {
        ValidateOn(exhibition->onActivate);
    }
}

bool StorageUpgradeAvailableController::IsEnoughOpen() const {
    // A room not bought yet keeps its exhibitions out of sight, though its first one is open on paper.
    const auto open = std::ranges::count_if(_exhibitions, [](const auto& exhibition) {
        return exhibition->isActive && exhibition->sceneObject()->activeInHierarchy();
    });
    // The comparison is strict: with ExhibitionsToShow at 1, one open exhibition gives false and
    // two give true.
    return open > ExhibitionsToShow;
}

}
