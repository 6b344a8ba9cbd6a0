#include "GameCore.GameScene/Controllers/ObjectContext/StorageUpgradeAvailableController.h"

namespace GameCore::GameScene {

void StorageUpgradeAvailableController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(upgradeSpotView);
    inject(roomsSector);
    inject(initializeInOrderController);
    inject(actionAttentionAnimationController);
}

void StorageUpgradeAvailableController::Construct() {
    ControllerInternal::Construct();
    spot()->SetActive(false);
    for (const Room* room : roomsSector->rooms()) {
        for (ExhibitionUnitView* exhibition :
             room->GetComponentsInChildren<ExhibitionUnitView>(/*includeInactive*/ true)) {
            _exhibitions.emplace_back(exhibition);
        }
    }
    initializeInOrderController->Add({this, &StorageUpgradeAvailableController::Start}, StartOrder);
}

void StorageUpgradeAvailableController::Start() {
    Validate(false);
    for (ExhibitionUnitView* exhibition : _exhibitions) {
        exhibition->onActivate.On(this, [this] { Validate(true); })->OffWhen([this] { return spot()->activeSelf(); });
    }
}

void StorageUpgradeAvailableController::Validate(bool animate) {
    // A room not bought yet keeps its exhibitions out of sight, though its first one is open on paper.
    const auto open = std::ranges::count_if(_exhibitions, [](const auto& exhibition) {
        return exhibition->isActive && exhibition->sceneObject()->activeInHierarchy();
    });
    if (!animate) {
        spot()->SetActive(open > ExhibitionsToShow);
    } else if (open > ExhibitionsToShow && !std::exchange(_presenting, true)) {
        // Another exhibition that opens while the presentation waits its turn adds none.
        actionAttentionAnimationController->AnimateScaleUpAndPulse(upgradeSpotView->transform(), CameraDistance,
                                                                   {this, [this] { spot()->SetActive(true); }}, {}, {},
                                                                   StartDelay);
    }
}

}
