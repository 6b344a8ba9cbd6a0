/*
 * Evaluates a curve by finding the two points around a time and blending them, either straight or
 * as a cubic with a tangent at each point.
 */
#include "Core/Curve.h"

#include "Core/Fields.h"

namespace {

float Slope(Vector2 from, Vector2 to) {
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

/// The harmonic mean of the slopes on either side, which keeps the curve between its points.
float TangentAt(const std::vector<Vector2>& keys, std::size_t index) {
    // An end point has only one neighbouring slope. At least two keys are needed, which `Evaluate`
    // ensures by returning early.
    if (index == 0 || index + 1 == keys.size()) {
        return index == 0 ? Slope(keys[0], keys[1]) : Slope(keys[index - 1], keys[index]);
    }
    const float before = Slope(keys[index - 1], keys[index]);
    const float after = Slope(keys[index], keys[index + 1]);
    // Slopes 1 and 3 give 1.5. Slopes of opposite sign, or a flat one, give 0, so a peak is level
    // and is not overshot.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(keys, time, {}, &Vector2::x) - keys.begin());
    if (next == 0 || next == keys.size()) {
        return next == 0 ? keys.front().y : keys.back().y;
    }
    const Vector2 from = keys[next - 1];
    const Vector2 to = keys[next];
    const float t = Math::InverseLerp(from.x, to.x, time);
    if (linear) {
        return Math::Lerp(from.y, to.y, t);
    }
    // With keys (0, 0), (0.5, 1), (1, 0) at time 0.25, `t` is 0.5 and the tangents are 2 and 0:
    // 0.5 + 0.125 = 0.625.
    const float bulge = (1 - t) * TangentAt(keys, next - 1) - t * TangentAt(keys, next);
    return Math::Lerp(from.y, to.y, t * t * (3 - 2 * t)) + t * (1 - t) * (to.x - from.x) * bulge;
}

void Curve::Describe(Fields& fields) {
    fields("keys", keys);
    fields("linear", linear);
}
