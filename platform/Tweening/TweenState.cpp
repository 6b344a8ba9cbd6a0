/*
 * Plays a single motion, or a tree of nested steps, from a time handed in by its driver. AdvanceTo
 * turns that time into a loop and a time within the loop, starts the tween on first entry, then
 * advances the steps, applies the eased motion and notifies. Callbacks run in between and may kill
 * or extend the tween, so liveness is checked again along the way.
 */
#include "Tweening/TweenState.h"

#include "Core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Absorbs the rounding of summed frame times, so that half a second is 30 frames and not 31.
constexpr double TimeTolerance = 1e-5;

}

double TweenState::duration() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : loopSeconds * loops;
}

bool TweenState::IsAlive() const {
    return !_killed && !target.IsDestroyed() && std::ranges::none_of(links, &Owner::IsDestroyed);
}

bool TweenState::Matches(const TweenId& idOrTarget) const {
    // An empty id has to be refused first, or it would equal the id of each tween that was never
    // given one.
    return !idOrTarget.IsEmpty() && (id == idOrTarget || (target != Owner() && target == idOrTarget.object()));
}

void TweenState::AdvanceTo(double time) {
    _time = time;
    if (!IsActive() || time < delay - TimeTolerance) {
        return;
    }
    if (!_started) {
        Start();
    }

    const double played = std::max(time - delay, 0.0);
    const bool atEnd = played >= duration() - TimeTolerance;
    // With delay 1, loopSeconds 2 and loops 3, time 4.5 gives played 3.5, loop 1 and timeInLoop
    // 1.5. At time 7 atEnd holds, which gives loop 2 at its full 2 seconds instead of loop 3 at 0.
    const int loop = atEnd ? loops - 1 : loopSeconds > 0 ? Math::FloorToInt(played / loopSeconds) : _loop;
    // Loop 0 skips the product because an endless step makes loopSeconds infinite, and 0 times
    // infinity is not a number.
    const double timeInLoop = atEnd ? loopSeconds : loop == 0 ? played : played - loop * loopSeconds;

    // Each round left behind is played to its end first, so a long frame still runs the steps it
    // jumps over.
    for (; _loop < loop && !_steps.empty() && IsAlive(); ++_loop) {
        AdvanceSteps(loopSeconds);
        if (std::ranges::none_of(_steps, [](const Step& step) { return step.state->IsAlive(); }) && loops < 0) {
            Kill(); // it would go round for ever with nothing to move
        }
        // Rewinding from the last step to the first leaves a value that several steps changed at
        // the start value of the earliest.
        for (auto step = _steps.rbegin(); step != _steps.rend() && IsAlive(); ++step) {
            step->state->Rewind();
        }
    }
    AdvanceSteps(timeInLoop);
    ApplyMotion(loop, timeInLoop);
    Notify(onUpdate);

    // A callback may have made a sequence longer.
    if (atEnd && played >= duration() - TimeTolerance) {
        // The handle already counts as inactive inside its own completion callbacks; Notify checks
        // only IsAlive, so they still run.
        _finished = true;
        Notify(onComplete);
    }
}

void TweenState::Start() {
    _started = true;
    Notify(onStart);
    // _motion outlives Rewind, so later rounds reuse the start value that was read in the first.
    if (begin && !_motion && IsAlive()) {
        _motion = begin();
    }
}

void TweenState::ApplyMotion(int loop, double timeInLoop) {
    if (_motion && IsAlive()) {
        const auto fraction = static_cast<float>(loopSeconds > 0 ? timeInLoop / loopSeconds : 1);
        const bool backwards = loopType == LoopMode::Yoyo && loop % 2 == 1;
        _motion(Evaluate(ease, backwards ? 1 - fraction : fraction));
    }
}

void TweenState::AdvanceSteps(double timeInLoop) {
    for (std::size_t i = 0; i < _steps.size() && _steps[i].at <= timeInLoop + TimeTolerance && IsAlive(); ++i) {
        _steps[i].state->AdvanceTo(timeInLoop - _steps[i].at);
    }
}

void TweenState::Rewind() {
    for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
        step->state->Rewind();
    }
    if (_motion && IsAlive()) {
        _motion(0);
    }
    _time = 0;
    _loop = 0;
    _started = false;
    _finished = false;
}

void TweenState::Notify(const std::vector<Callback<>>& callbacks) const {
    for (std::size_t i = 0; i < callbacks.size() && IsAlive(); ++i) {
        const Callback<> callback = callbacks[i]; // it may add another
        Log::Guard(callback);
    }
}

void TweenState::AddStep(double at, std::shared_ptr<TweenState> step) {
    step->nested = true;
    if (!IsActive()) {
        step->Kill();
        return;
    }
    // A step at 2 with a delay of 0.5 and a duration of 1 stretches the loop to at least 3.5
    // seconds.
    loopSeconds = std::max(loopSeconds, at + step->delay + step->duration());
    _steps.insert(std::ranges::upper_bound(_steps, at, {}, &Step::at), {at, std::move(step)});
}

void TweenState::Kill() {
    _killed = true;
    for (const Step& step : _steps) {
        step.state->Kill();
    }
}

void TweenState::Release() {
    _killed = true;
    for (const Step& step : std::exchange(_steps, {})) {
        step.state->Release();
    }
    begin = nullptr;
    _motion = nullptr;
    onStart.clear();
    onUpdate.clear();
    onComplete.clear();
}
