/*
 * Requests a camera distance while a condition holds and withdraws it afterwards. One setter
 * follows the player's start and stop signals, the other follows the player's entry into and exit
 * from a trigger.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Characters/VCamDistanceSetters.h"

#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(MainVCamDistanceSetter);
CONTENT_TYPE(DynamicVCamDistanceOnMainCharacterMove);
CONTENT_TYPE(MainVCamDistanceZoomSensor);

void MainVCamDistanceSetter::Describe(Fields& fields) {
    fields("_distance", _distance);
}

void MainVCamDistanceSetter::Inject(Injector& inject) {
    inject(mainVCamDistanceController);
}

void DynamicVCamDistanceOnMainCharacterMove::Inject(Injector& inject) {
    MainVCamDistanceSetter::Inject(inject);
    inject(virtualCameraController);
}

void MainVCamDistanceSetter::SetDistance() {
    mainVCamDistanceController->RequestDistance(_distance);
}

void MainVCamDistanceSetter::SetDefaultDistance() {
    // The request is withdrawn by its number, so `_distance` should stay the same between the two
    // calls.
    mainVCamDistanceController->RemoveRequestedDistance(_distance);
}

void DynamicVCamDistanceOnMainCharacterMove::Construct() {
    // The player's view must sit on this same object, as it is used without a check.
    const Ref view = GetComponent<MainCharacterView>();
    view->onStartMoving.On(this, &MainVCamDistanceSetter::SetDistance);
    view->onStopMoving.On(this, &MainVCamDistanceSetter::SetDefaultDistance);
}

void MainVCamDistanceZoomSensor::OnTriggerEnter(Collider* other) {
    // Colliders whose object has no player view, such as those of other characters, leave the
    // camera as it is.
    if (other->GetComponent<MainCharacterView>()) {
        SetDistance();
    }
}

void MainVCamDistanceZoomSensor::OnTriggerExit(Collider* other) {
    if (other->GetComponent<MainCharacterView>()) {
        SetDefaultDistance();
    }
}

}
