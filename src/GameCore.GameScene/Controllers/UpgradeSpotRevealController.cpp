/*
 * Decides when a hidden upgrade spot comes out, either at once on start or through a camera
 * presentation that is requested a single time.
 */
#include "GameCore.GameScene/Controllers/UpgradeSpotRevealController.h"

namespace GameCore::GameScene {

void UpgradeSpotRevealController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(initializeInOrderController);
    inject(actionAttentionAnimationController);
}

void UpgradeSpotRevealController::StartInOrder() {
    initializeInOrderController->Add({this, &UpgradeSpotRevealController::Start}, StartOrder);
}

void UpgradeSpotRevealController::Validate(bool animate) {
    if (!animate) {
        // This branch can also hide the spot, whereas the animated one only ever brings it out.
        spot()->SetActive(IsEnoughOpen());
    } else if (IsEnoughOpen() && !std::exchange(_presenting, true)) {
        // Another opening while the presentation waits its turn adds none.
        actionAttentionAnimationController->AnimateScaleUpAndPulse(
            spotView()->transform(), CameraDistance, {this, [this] { spot()->SetActive(true); }}, {}, {}, StartDelay);
    }
}

}
