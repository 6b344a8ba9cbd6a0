/*
 * Keeps the tween states alive while they run, and advances them by frame or, for manual ones, on
 * request.
 */
#pragma once

#include "Tweening/TweenState.h"

/// The app's running tweens, advanced in the order they were made.
class Tweener final : public Object {
public:
    Tweener();
    ~Tweener() override;

    std::shared_ptr<TweenState> Add();
    void Reserve(std::size_t count) { _tweens.reserve(count); }
    void Advance(bool manual, float deltaTime, float unscaledDeltaTime);
    void Kill(const TweenId& idOrTarget);
    bool IsTweening(const TweenId& idOrTarget) const;
    int activeCount() const;

private:
    void Step();
    void DropEnded();
    void ReleaseAll();

    std::vector<std::shared_ptr<TweenState>> _tweens;
    // Filled and emptied within DropEnded, which holds ended tweens here until _tweens is
    // consistent.
    std::vector<std::shared_ptr<TweenState>> _ended;
};
