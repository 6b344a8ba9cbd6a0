/*
 * Moves a transform along a path of three points, in local or in world space; the start is read
 * when the call is made.
 */
#include "KorvaltCore.Plugins/Animations/PathMoveAnimations.h"

#include "Scene/Transform.h"

namespace KorvaltCore::Tools::PathMoveAnimations {

namespace {

std::vector<Vector3> Parabola(Vector3 start, Vector3 end, float yFactor) {
    // From height 1 to 3 with a `yFactor` of 2, the middle lies at 2 + (2 + 2) = 6.
    return {start, (start + end) / 2.0f + Vectors::Up * (std::abs(start.y - end.y) + yFactor), end};
}

}

Tween ParabolaYLocalMove(Transform* transform, Vector3 endPosition, float duration, float yFactor, int resolution) {
    return Tween::LocalPath(transform, Parabola(transform->localPosition(), endPosition, yFactor), duration,
                            resolution);
}

Tween ParabolaYMove(Transform* transform, Vector3 endPosition, float duration, float yFactor, int resolution) {
    return Tween::Path(transform, Parabola(transform->position(), endPosition, yFactor), duration, resolution);
}

}
