/*
 * Vector geometry, and random points in a box.
 */
#include "KorvaltCore.Plugins/Utils/VectorUtils.h"

#include "Core/Random.h"

namespace KorvaltCore::Tools::VectorUtils {

// The plane is horizontal, and only the height of its position is used. The line must lead
// downwards: from height 10 to a plane at 0, a direction with y = -0.5 is followed 20 times.
bool LinePlaneIntersection(Vector3 planePosition, Vector3 lineOrigin, Vector3 lineDirection, Vector3& intersectPoint) {
    constexpr float LeastDescent = 0.00001f;
    const bool descends = -lineDirection.y > LeastDescent;
    intersectPoint =
        descends ? lineOrigin + lineDirection * ((lineOrigin.y - planePosition.y) / -lineDirection.y) : Vectors::Zero;
    return descends;
}

Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
    // Rotates the offset from the pivot, then adds the pivot back.
    return pivot + Math::Euler(angles) * (point - pivot);
}

Vector3 Random(Vector3 min, Vector3 max) {
    // The leading `::` is needed because this function hides the class of the same name.
    return {::Random::Range(min.x, max.x), ::Random::Range(min.y, max.y), ::Random::Range(min.z, max.z)};
}

}
