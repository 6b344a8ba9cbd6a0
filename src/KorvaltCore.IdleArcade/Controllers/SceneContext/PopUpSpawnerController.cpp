/*
 * Spawns world pop-ups by string id through the shared pop-ups controller. The flying ones go
 * through FlyUp, while the waiting one is handed back without an animation. SpawnMax also answers
 * a hub signal and is throttled through `_lastMaxTime`.
 */
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/PopUpSpawnerController.h"

#include "Core/Time.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Misc/IAStr.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"

namespace KorvaltCore::IdleArcade {

namespace {

/// In canvas units.
constexpr float FlyUpDistance = 100;
// Both heights multiply the up vector in FlyUp, so they are offsets from the given position.
constexpr float OverHead = 2;
constexpr float OverHands = 1;

}

void PopUpSpawnerController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(popUpsController);
}

void PopUpSpawnerController::Construct() {
    hub->Get<IASgnl::Misc::Max>().On(this, &PopUpSpawnerController::SpawnMax);
}

void PopUpSpawnerController::SpawnNoMoney(Vector3 position) {
    FlyUp(IAStr::NoMoney, position, OverHead);
}

void PopUpSpawnerController::SpawnMax(Vector3 position) {
    // A refused request leaves `_lastMaxTime` alone, so steady requests still show one pop-up per
    // interval. It starts at 0, so requests made before the clock reaches the interval are dropped
    // too.
    if (Time::time() - _lastMaxTime >= IdleArcadeSettings::def()->popUpMinRepeatInterval) {
        _lastMaxTime = Time::time();
        FlyUp(IAStr::Max, position, OverHands);
    }
}

// An amount of 25 gives the currency icon's code followed by "+25".
void PopUpSpawnerController::SpawnEarnAmount(Vector3 position, int earnAmount) {
    FlyUp(IAStr::EarnAmount, position, OverHead)
        ->SetText(IdleArcadeSettings::def()->softCurrencyIconCodeText + fmt::format("+{0}", earnAmount));
}

TextPopUpView* PopUpSpawnerController::SpawnWaitToPay() {
    return popUpsController->SpawnForWorld<TextPopUpView>(IAStr::WaitToPay);
}

TextPopUpView* PopUpSpawnerController::FlyUp(std::string_view id, Vector3 position, float height) {
    const Ref popUp = popUpsController->SpawnForWorld<TextPopUpView>(id);
    popUp->FlyUpAnimation(FlyUpDistance, position, Vectors::Up * height);
    return popUp;
}

}
