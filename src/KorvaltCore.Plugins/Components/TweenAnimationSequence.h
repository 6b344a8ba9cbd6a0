/*
 * Declares a component whose list of tweens is joined into a single sequence.
 */
#pragma once

#include "Tweening/TweenAnimation.h"

namespace KorvaltCore::Tools {

/// Plays authored tweens one after another.
class TweenAnimationSequence final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    std::vector<Ref<TweenAnimation>> _animations;
    // Counts runs of the whole list, not of each tween.
    int _loops = Tween::Forever;
};

}
