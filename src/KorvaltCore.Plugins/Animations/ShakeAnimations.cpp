/*
 * Builds a shake as a run of tweens appended to the caller's sequence. One template lays out the
 * swings and their timing, and each public function passes it a lambda that turns a shift into a
 * move or a turn.
 */
#include "KorvaltCore.Plugins/Animations/ShakeAnimations.h"

#include "Scene/Transform.h"

namespace KorvaltCore::Tools::ShakeAnimations {

namespace {

template <class MoveBy>
Sequence Shake(Sequence seq, float offset, float stepDuration, int steps, MoveBy moveBy) {
    seq.Append(moveBy(-offset, stepDuration / 4));
    // Crossing the centre covers twice the offset in half a step and the outer moves cover it once
    // in a quarter, so the average speed stays even. With 3 steps of 0.4 s: 0.1 + 2 * 0.4 + 0.1 =
    // 1 s.
    for (int i = 1; i < steps; ++i) {
        seq.Append(moveBy(offset, stepDuration / 2));
        seq.Append(moveBy(-offset, stepDuration / 2));
    }
    return seq.Append(moveBy(0, stepDuration / 4));
}

}

Sequence ShakeLocalPositionX(Transform* transform, float offset, float stepDuration, int steps, Sequence seq,
                             const TweenId& id) {
    // Runs while the sequence is being built, so the shifts count from the position at the call
    // and do not add up.
    return Shake(std::move(seq), offset, stepDuration, steps, [&](float shift, float seconds) {
        return Tween::LocalMoveX(transform, transform->localPosition().x + shift, seconds).Id(id);
    });
}

Sequence ShakeLocalRotationZ(Transform* transform, float offset, float stepDuration, int steps, Sequence seq,
                             const TweenId& id) {
    return Shake(std::move(seq), offset, stepDuration, steps, [&](float shift, float seconds) {
        return Tween::LocalRotate(transform, transform->localEulerAngles() + Vectors::Forward * shift, seconds).Id(id);
    });
}

}
