/*
 * Drives the running tweens from the frame loop. Step advances those that are not manual and then
 * drops what has ended, while shut-down and destruction release whatever is left. A tween that
 * becomes nested is no longer advanced here and leaves the list at the next drop.
 */
#include "Tweening/Tweener.h"

#include "Core/App.h"
#include "Core/Time.h"

#include <algorithm>

namespace {

bool IsPlaying(const std::shared_ptr<TweenState>& tween) {
    return !tween->nested && tween->IsActive();
}

}

Tweener::Tweener() {
    App::Current().On(FramePhase::Tweens).Add(this, &Tweener::Step);
    App::Current().onShutDown.Add(this, &Tweener::ReleaseAll);
}

Tweener::~Tweener() {
    ReleaseAll();
}

std::shared_ptr<TweenState> Tweener::Add() {
    return _tweens.emplace_back(std::make_shared<TweenState>());
}

void Tweener::Step() {
    Advance(false, Time::deltaTime(), Time::unscaledDeltaTime());
    DropEnded();
}

void Tweener::Advance(bool manual, float deltaTime, float unscaledDeltaTime) {
    // The end is fixed beforehand, so tweens made by a callback wait for the next pass. Indexing
    // stays valid when such an addition reallocates the list.
    for (std::size_t i = 0, end = _tweens.size(); i < end; ++i) {
        TweenState& tween = *_tweens[i];
        const float seconds = tween.unscaled ? unscaledDeltaTime : deltaTime;
        // With no time to add, a tween neither starts nor notifies, so scaled tweens stand still
        // while unscaled ones go on.
        if (tween.nested || tween.manual != manual || seconds <= 0) {
            continue;
        }
        // Catching per tween lets the rest of the list advance after one fails.
        try {
            tween.AdvanceTo(tween.time() + seconds);
        } catch (const std::exception& exception) {
            Log::Error(exception.what());
            tween.Kill();
        }
    }
}

void Tweener::DropEnded() {
    // Released only once the list is whole again: what a callback held may use tweens as it dies.
    std::erase_if(_tweens, [this](const auto& tween) {
        // Nested tweens leave the list without a release, since their sequence still plays them.
        if (!tween->nested && !tween->IsActive()) {
            _ended.push_back(tween);
        }
        return !IsPlaying(tween);
    });
    for (const auto& tween : _ended) {
        tween->Release();
    }
    _ended.clear();
}

void Tweener::ReleaseAll() {
    for (const auto& tween : std::exchange(_tweens, {})) {
        tween->Release();
    }
}

void Tweener::Kill(const TweenId& idOrTarget) {
    for (const auto& tween : _tweens) {
        if (!tween->nested && tween->Matches(idOrTarget)) {
            tween->Kill();
        }
    }
}

bool Tweener::IsTweening(const TweenId& idOrTarget) const {
    return std::ranges::any_of(_tweens,
                               [&](const auto& tween) { return tween->Matches(idOrTarget) && IsPlaying(tween); });
}

int Tweener::activeCount() const {
    return static_cast<int>(std::ranges::count_if(_tweens, IsPlaying));
}
