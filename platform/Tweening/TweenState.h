#pragma once

#include "Tweening/Tween.h"

/// What stands behind a `Tween` handle: a stretch of time with a motion, or with steps that are tweens themselves.
class TweenState {
public:
    /// Moves on to a time counted from before the delay. Time only goes forward.
    void AdvanceTo(double time);
    void Kill();
    /// Lets go of callbacks and what they hold. Only while none of them is running.
    void Release();
    void AddStep(double at, std::shared_ptr<TweenState> step);

    bool IsActive() const { return !_finished && IsAlive(); }
    bool Matches(const TweenId& idOrTarget) const;
    double time() const { return _time; }
    /// Over all loops, without the delay. Infinite for an endless tween.
    double duration() const;

    std::function<Tween::Motion()> begin;
    double loopSeconds = 0;
    double delay = 0;
    /// Where `Join` puts a step.
    double lastAppendedAt = 0;
    int loops = 1;
    LoopMode loopType = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool manual = false;
    bool nested = false;
    TweenId id;
    Owner target;
    std::vector<Owner> links;
    std::vector<Callback<>> onStart;
    std::vector<Callback<>> onUpdate;
    std::vector<Callback<>> onComplete;

private:
    struct Step {
        double at;
        std::shared_ptr<TweenState> state;
    };

    bool IsAlive() const;
    void Start();
    void ApplyMotion(int loop, double timeInLoop);
    void AdvanceSteps(double timeInLoop);
    void Rewind();
    void Notify(const std::vector<Callback<>>& callbacks) const;

    Tween::Motion _motion;
    std::vector<Step> _steps; // by start time, then in the order they were added
    double _time = 0;
    int _loop = 0;
    bool _started = false;
    bool _finished = false; // a step is finished only until its sequence's next round
    bool _killed = false;
};
