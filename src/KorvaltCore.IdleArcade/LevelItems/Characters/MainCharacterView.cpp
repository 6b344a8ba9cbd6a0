/*
 * Works out the player's walking and running speeds and passes speed upgrades on as a signal.
 * `Construct` fetches the upgrade model when a config is assigned, and `Speed` reads that model on
 * each call, so a new level counts from the next query.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"

#include "Animation/Animator.h"
#include "KorvaltCore.Plugins/Extensions/VectorExtensions.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(MainCharacterView);

namespace {

constexpr int RainBills = Animator::StringToHash("RainBills");
constexpr int SpeedRatio = Animator::StringToHash("SpeedRatio");

}

void MainCharacterView::Describe(Fields& fields) {
    InteractorCharacterView::Describe(fields);
    fields("_rainBillsPoint", _rainBillsPoint);
    fields("_enableSpeedUpgrade", _enableSpeedUpgrade);
    fields("_speedUpgradeConfig", _speedUpgradeConfig);
    fields("_runningSpeedMinMax", _runningSpeedMinMax);
    fields("_walkingSpeedMinMax", _walkingSpeedMinMax);
    fields("_runningSpeed", _runningSpeed);
    fields("_walkingSpeed", _walkingSpeed);
    fields("_runningAnimationRatio", _runningAnimationRatio);
    fields("_walkingAnimationRatio", _walkingAnimationRatio);
}

void MainCharacterView::Inject(Injector& inject) {
    InteractorCharacterView::Inject(inject);
    inject(upgradesController);
}

void MainCharacterView::Construct() {
    // Depends on the config alone, so `onSpeedUpgrade` is dispatched on a model change even while
    // the upgrade flag is off.
    if (_speedUpgradeConfig) {
        _speedUpgradeModel = upgradesController->GetModel(_speedUpgradeConfig);
        _speedUpgradeModel->onChange.On(&onSpeedUpgrade, &TheSignal<>::Dispatch);
    }
}

// With the range 5 to 8 and an upgrade value of 0.5 the speed is 6.5; with the flag off it is
// `fixed`.
float MainCharacterView::Speed(Vector2 upgradedRange, float fixed) const {
    return _enableSpeedUpgrade
               ? VectorExtensions::LerpXY(upgradedRange, static_cast<float>(_speedUpgradeModel->value()))
               : fixed;
}

void MainCharacterView::SetRainBills() {
    animator()->SetTrigger(RainBills);
}

// Passed on as given, without the clamp that the walking and running speeds get.
void MainCharacterView::SetSpeedRatio(float value) {
    animator()->SetFloat(SpeedRatio, value);
}

}
