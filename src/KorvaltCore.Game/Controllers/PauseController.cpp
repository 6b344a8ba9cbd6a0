/*
 * Sets the time scale to zero at a pause and brings it back to 1 over a second once the last
 * pauser has let go.
 */
#include "KorvaltCore.Game/Controllers/PauseController.h"

#include "Core/Time.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Game {

namespace {

constexpr float ResumeSeconds = 1;

}

void PauseController::Pause(BlockerKey pauserId) {
    _permissionAuditor.Add(std::move(pauserId));
    // A resume may still be easing time back in, and would raise the scale again after it is set
    // to 0.
    Tween::Kill(this);
    Time::SetTimeScale(0);
    Log::Info("Game Pause");
    onPause.Dispatch();
}

void PauseController::Resume(const BlockerKey& pauserId) {
    _permissionAuditor.Remove(pauserId);
    if (paused()) {
        return;
    }
    Tween::Kill(this);
    Log::Info("Game Resume");
    onResume.Dispatch();
    if (!paused()) { // a listener may have paused again
        Tween::Value(Time::timeScale(), 1, ResumeSeconds, {this, &Time::SetTimeScale}).Unscaled().Id(this);
    }
}

}
