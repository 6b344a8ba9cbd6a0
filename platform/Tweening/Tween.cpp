/*
 * Makes tweens and sequences, both handles to a state that the Tweener hands out. A tween is set
 * up by chained calls, which change the shared state and return the same handle, so a copy of the
 * handle sees the change too. On an empty or ended handle these calls do nothing. A sequence is a
 * tween whose state also holds steps, placed by time.
 */
#include "Tweening/Tween.h"

#include "Core/App.h"
#include "Tweening/Tweener.h"

#include <algorithm>

// A dead target gives an empty handle, so a chain of calls after it needs no check.
Tween Tween::Custom(Owner target, float seconds, std::function<Motion()> begin) {
    if (!target.IsAlive()) {
        return {};
    }
    auto state = App::Get<Tweener>().Add();
    state->target = std::move(target);
    state->loopSeconds = std::max(seconds, 0.0f);
    state->begin = std::move(begin);
    return Tween(std::move(state));
}

Tween Tween::Value(float from, float to, float seconds, Callback<float> apply) {
    auto state = App::Get<Tweener>().Add();
    // There is no target here, so the owner of the callback is linked instead.
    state->links.push_back(apply.owner());
    state->loopSeconds = std::max(seconds, 0.0f);
    state->begin = [from, to, apply = std::move(apply)]() -> Motion {
        return [=](float progress) { apply(progress == 1 ? to : Math::LerpUnclamped(from, to, progress)); };
    };
    return Tween(std::move(state));
}

Tween Tween::DelayedCall(float seconds, Callback<> callback) {
    // The tween has no motion: the wait is all delay. The owner is read before the callback is
    // moved away.
    const Tween call = Tween(App::Get<Tweener>().Add()).Link(callback.owner());
    return call.Delay(seconds).Unscaled().OnComplete(std::move(callback));
}

void Tween::Kill(const TweenId& idOrTarget) {
    // Without a running app or a Tweener there is nothing to kill, so this does not ask for one to
    // be made.
    if (auto* tweener = App::IsRunning() ? App::Find<Tweener>() : nullptr) {
        tweener->Kill(idOrTarget);
    }
}

bool Tween::IsTweening(const TweenId& idOrTarget) {
    return App::Get<Tweener>().IsTweening(idOrTarget);
}

void Tween::ManualUpdate(float deltaTime, float unscaledDeltaTime) {
    App::Get<Tweener>().Advance(true, deltaTime, unscaledDeltaTime);
}

void Tween::SetCapacity(int tweens, int sequences) {
    App::Get<Tweener>().Reserve(std::max(tweens + sequences, 0));
}

int Tween::ActiveCount() {
    return App::Get<Tweener>().activeCount();
}

template <class Change>
Tween Tween::With(Change change) const {
    if (IsActive()) {
        change(*_state);
    }
    return *this;
}

Tween Tween::Ease(::Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
    return With([&](TweenState& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Loops(int count, LoopMode type) const {
    return With([&](TweenState& state) {
        state.loops = count == 0 ? 1 : count;
        state.loopType = type;
    });
}

Tween Tween::Id(TweenId id) const {
    return With([&](TweenState& state) { state.id = std::move(id); });
}

Tween Tween::Link(Owner object) const {
    return With([&](TweenState& state) { state.links.push_back(std::move(object)); });
}

Tween Tween::Unscaled(bool unscaled) const {
    return With([&](TweenState& state) { state.unscaled = unscaled; });
}

Tween Tween::Manual() const {
    return With([](TweenState& state) { state.manual = true; });
}

Tween Tween::OnStart(Callback<> callback) const {
    return With([&](TweenState& state) { state.onStart.push_back(std::move(callback)); });
}

Tween Tween::OnUpdate(Callback<> callback) const {
    return With([&](TweenState& state) { state.onUpdate.push_back(std::move(callback)); });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return With([&](TweenState& state) { state.onComplete.push_back(std::move(callback)); });
}

void Tween::Kill() const {
    if (_state) {
        _state->Kill();
    }
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}

float Tween::duration() const {
    return _state ? static_cast<float>(_state->duration()) : 0;
}

float Tween::elapsed() const {
    // The delay does not count: with a delay of 2, a time of 1.5 gives 0, and a time of 3 gives 1
    // if the tween lasts that long.
    return _state ? Math::Clamp(static_cast<float>(_state->time() - _state->delay), 0, duration()) : 0;
}

Wait Tween::operator co_await() const {
    // The condition holds its own copy of the handle, since the wait outlives this call. With an
    // empty handle it is false from the start.
    return While([tween = *this] { return tween.IsActive(); });
}

Sequence Sequence::Create() {
    return Sequence(Tween(App::Get<Tweener>().Add()));
}

TweenState& Sequence::timeline() const {
    if (!_state) {
        throw std::logic_error("A step was added to an empty Sequence handle; make one with Sequence::Create()");
    }
    return *_state;
}

Sequence Sequence::Append(const Tween& tween) const {
    // The start moves to the current end even if Join then skips the tween, so a later Join starts
    // there.
    timeline().lastAppendedAt = timeline().loopSeconds;
    return Join(tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
    timeline().lastAppendedAt = timeline().loopSeconds;
    // In a sequence of 3 seconds, an interval of 2 moves the end to 5. The next Append starts at
    // 5, but a Join starts at 3, beside the interval.
    timeline().loopSeconds += std::max(seconds, 0.0f);
    return *this;
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
    return Append(DelayedCall(0, std::move(callback)));
}

Sequence Sequence::Join(const Tween& tween) const {
    // Empty and ended tweens are skipped, and a sequence cannot be a step of itself.
    if (tween.IsActive() && tween != *this) {
        timeline().AddStep(timeline().lastAppendedAt, tween._state);
    }
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (tween.IsActive() && tween != *this) {
        // This leaves lastAppendedAt alone, so a Join after it still starts with the last appended
        // step.
        timeline().AddStep(std::max(atSeconds, 0.0f), tween._state);
    }
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Callback<> callback) const {
    return Insert(atSeconds, DelayedCall(0, std::move(callback)));
}
