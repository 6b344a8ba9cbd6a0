/*
 * Runs the fever meter as a small state machine over one clamped amount. While gaining, hits raise
 * the amount and `Tick` lowers it; reaching the maximum hands the amount to a tween that runs it
 * down and then returns to gaining. Every change goes through `SetAmount` or `SetState`, which
 * tell the views first and the signal's listeners after.
 */
#include "KorvaltCore.Game/Controllers/FeverController.h"

#include "Core/Time.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Settings/FeverSettings.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Game {

void FeverController::Inject(Injector& inject) {
    Implements::Inject(inject);
    inject(views);
}

void FeverController::Construct() {
    // Comes first, because `SetAmount` reads its limits from the settings.
    _settings = FeverSettings::def();
    SetAmount(_settings->amountMin);
    SetState(FeverState::Gain);
    hub->Get<KCSgnl::LevelSignals::Finish>().On(this, &FeverController::OnLevelEnd);
    hub->Get<KCSgnl::LevelSignals::Win>().On(this, &FeverController::OnLevelEnd);
}

void FeverController::SetAmount(float value) {
    _amount = std::clamp(value, _settings->amountMin, _settings->amountMax);
    for (const auto& view : views) {
        view->SetAmount(_amount, _settings->amountMin, _settings->amountMax);
    }
    onChangeAmount.Dispatch(_amount);
}

void FeverController::SetState(FeverState value) {
    _state = value;
    if (value == FeverState::Stop) {
        // The cooling tween carries this controller as its id, so stopping also ends a fever under
        // way.
        Tween::Kill(this);
    }
    for (const auto& view : views) {
        view->SetState(value);
    }
    onChangeState.Dispatch(value);
}

void FeverController::Gain() {
    if (_state != FeverState::Gain) {
        return;
    }
    SetAmount(_amount + _settings->gainFactor);
    if (_amount >= _settings->amountMax) {
        SetState(FeverState::Fever);
        Tween::Value(_amount, 0, _settings->coolingTime, {this, &FeverController::SetAmount})
            .Ease(Ease::Linear)
            .Id(this)
            .OnComplete({this, [this] { SetState(FeverState::Gain); }});
    }
}

void FeverController::Tick() {
    // The drain rests during a fever, when the tween alone moves the amount. A loss of 0.5 per
    // second takes 0.01 off in a frame of 0.02 s.
    if (_state == FeverState::Gain) {
        SetAmount(_amount - _settings->loseFactorPerSec * Time::deltaTime());
    }
}

}
