/*
 * Sets the time scale and a physics step in proportion to it, either at once or through a linear
 * tween that calls the immediate overload at each step.
 */
#include "KorvaltCore.Game/Controllers/SlowMotionController.h"

#include "Core/Time.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Game {

void SlowMotionController::ScaleTo(float value) {
    value = Math::Clamp01(value);
    Time::SetTimeScale(value);
    Time::SetFixedDeltaTime(Time::DefaultFixedDeltaTime * value);
}

void SlowMotionController::ScaleTo(float value, float duration) {
    // The tween and the delayed return share this id, so a new timed change cancels both.
    Tween::Kill(this);
    Tween::Value(Time::timeScale(), Math::Clamp01(value), duration, {this, [this](float step) { ScaleTo(step); }})
        .Ease(Ease::Linear)
        .Unscaled()
        .Id(this);
}

void SlowMotionController::ScaleTo(float value, float duration, float returnToNormalDelay) {
    ScaleTo(value, duration);
    Tween::DelayedCall(duration + returnToNormalDelay, {this, [this, duration] { ScaleTo(1, duration); }}).Id(this);
}

}
