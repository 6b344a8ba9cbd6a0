/*
 * Builds the tweens that move, scale and turn a transform. The public functions pick a vector or a
 * rotation and hand it to a few helpers, which describe the motion as a function of progress.
 * Turns, arcs and swings read their start value when the motion begins, not when the tween is
 * made. Progress may pass 1 on the way when the ease overshoots; at exactly 1, turns, arcs and
 * curves set the end value itself, free of rounding.
 */
#include "Core/Random.h"
#include "Scene/Transform.h"
#include "Tweening/Tween.h"

#include <algorithm>
#include <cmath>

namespace {

/// One vector of a transform.
struct Channel {
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(Vector3);
};

constexpr Channel Position{&Transform::position, &Transform::SetPosition};
constexpr Channel LocalPosition{&Transform::localPosition, &Transform::SetLocalPosition};
constexpr Channel LocalScale{&Transform::localScale, &Transform::SetLocalScale};
constexpr Channel Angles{&Transform::eulerAngles, &Transform::SetEulerAngles};
constexpr Channel LocalAngles{&Transform::localEulerAngles, &Transform::SetLocalEulerAngles};

Tween Straight(Transform* target, Channel channel, Vector3 to, float seconds) {
    return Tween::To(target, channel.get, channel.set, to, seconds);
}

Tween AlongLocalAxis(Transform* target, int axis, float to, float seconds) {
    const auto get = [axis](const Transform* transform) { return transform->localPosition()[axis]; };
    // Reads the position afresh at each step and changes one axis, so tweens of X and Y can run on
    // one target together.
    const auto set = [axis](Transform* transform, float value) {
        Vector3 position = transform->localPosition();
        position[axis] = value;
        transform->SetLocalPosition(position);
    };
    return Tween::To(target, get, set, to, seconds);
}

/// Takes the shorter way, and carries on past the end when the ease overshoots.
Tween::Motion Turn(Transform* target, void (Transform::*set)(Quaternion), Quaternion from, Quaternion to) {
    // An ease that reaches 1.1 takes a turn from 0 to 90 degrees on to 99. Normalizing takes out
    // the small errors in length that slerp may leave.
    return [=](float progress) { (target->*set)(progress == 1 ? to : glm::normalize(glm::slerp(from, to, progress))); };
}

Tween Arcs(Transform* target, Channel channel, Vector3 to, float power, int jumps, float seconds) {
    const auto begin = [=]() -> Tween::Motion {
        return [=, from = (target->*channel.get)()](float progress) {
            // With 2 jumps, a progress of 0.25 is halfway through the first arc, and 0.5 is the
            // start of the second. Fewer than 1 jump counts as 1.
            const float inArc = Math::Repeat(progress * static_cast<float>(std::max(jumps, 1)), 1);
            // Zero at both ends of an arc and exactly power halfway, as 4 * 0.5 * 0.5 = 1. In a
            // local channel it rises along the parent's up axis.
            const Vector3 lift = Vectors::Up * (4 * power * inArc * (1 - inArc));
            (target->*channel.set)(progress == 1 ? to : Math::LerpUnclamped(from, to, progress) + lift);
        };
    };
    return Tween::Custom(target, seconds, begin).Ease(Ease::Linear);
}

/// The curve through the points, at a place counted in segments.
Vector3 CatmullRom(const std::vector<Vector3>& points, float place) {
    const int last = static_cast<int>(points.size()) - 1;
    // With 4 points, place 2.25 is a quarter into segment 2, the last. Place 3 is the end of that
    // same segment, and a place beyond it carries on along its curve.
    const int segment = Math::Clamp(Math::FloorToInt(place), 0, std::max(last - 1, 0));
    // The end points serve as their own missing neighbours, and a single point as all four.
    const auto point = [&](int offset) { return points[Math::Clamp(segment + offset, 0, last)]; };
    const Vector3 a = point(-1), b = point(0), c = point(1), d = point(2);
    const float t = place - static_cast<float>(segment);
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

// Measures the curve in short straight pieces, so that progress means distance and the speed does
// not depend on how far apart the points are. The target's own place is not read: the motion
// starts at the first point.
Tween Curved(Transform* target, Channel channel, std::vector<Vector3> points, float seconds, int resolution) {
    if (points.empty()) {
        return {};
    }
    const float piece = 1.0f / static_cast<float>(std::max(resolution, 1));
    const std::size_t pieces = std::max<std::size_t>(points.size() - 1, 1) * std::max(resolution, 1);
    std::vector<float> lengths{0}; // from the start to the end of each piece
    for (std::size_t i = 0; i < pieces; ++i) {
        const float place = static_cast<float>(i) * piece;
        lengths.push_back(lengths.back() + glm::distance(CatmullRom(points, place), CatmullRom(points, place + piece)));
    }
    Tween::Motion motion = [=, points = std::move(points), lengths = std::move(lengths)](float progress) {
        const float length = progress * lengths.back();
        // The search leaves out the first and last entries, so after[-1] and *after exist for any
        // progress. With lengths 0, 1 and 4 and a progress of 0.5, length is 2, after is at the 4,
        // and passed is 1 + 1/3.
        const auto after = std::upper_bound(lengths.begin() + 1, lengths.end() - 1, length);
        const float passed =
            static_cast<float>(after - lengths.begin() - 1) + Math::InverseLerp(after[-1], *after, length);
        (target->*channel.set)(progress == 1 ? points.back() : CatmullRom(points, passed * piece));
    };
    return Tween::Custom(target, seconds, [motion = std::move(motion)] { return motion; });
}

/// Swings from the start value through offsets that die down, and back to it.
template <class OffsetOfSwing>
Tween Swings(Transform* target, Channel channel, float seconds, int vibrato, const OffsetOfSwing& offsetOf) {
    // Here vibrato counts swings per second: 10 over 0.5 seconds gives 5.
    const int swings = std::max(Math::TruncateToInt(static_cast<float>(vibrato) * seconds), 2);
    std::vector<Vector3> offsets(swings + 1);
    // The first and last offsets stay zero, so the motion starts and ends at rest. With 5 swings
    // the others are scaled by 1, 0.8, 0.6 and 0.4.
    for (int i = 0; i + 1 < swings; ++i) {
        offsets[i + 1] = offsetOf(i) * (1 - static_cast<float>(i) / static_cast<float>(swings));
    }
    const auto begin = [=]() -> Tween::Motion {
        return [=, rest = (target->*channel.get)()](float progress) {
            const float place = progress * static_cast<float>(swings);
            const int swing = Math::Clamp(Math::FloorToInt(place), 0, swings - 1);
            const float inSwing = Evaluate(Ease::OutQuad, place - static_cast<float>(swing));
            (target->*channel.set)(rest + Math::Lerp(offsets[swing], offsets[swing + 1], inSwing));
        };
    };
    return Tween::Custom(target, seconds, begin).Ease(Ease::Linear);
}

}

Tween Tween::Move(Transform* target, Vector3 to, float seconds) {
    return Straight(target, Position, to, seconds);
}

Tween Tween::LocalMove(Transform* target, Vector3 to, float seconds) {
    return Straight(target, LocalPosition, to, seconds);
}

Tween Tween::LocalMoveX(Transform* target, float to, float seconds) {
    return AlongLocalAxis(target, 0, to, seconds);
}

Tween Tween::LocalMoveY(Transform* target, float to, float seconds) {
    return AlongLocalAxis(target, 1, to, seconds);
}

Tween Tween::Scale(Transform* target, Vector3 to, float seconds) {
    return Straight(target, LocalScale, to, seconds);
}

Tween Tween::Rotate(Transform* target, Quaternion to, float seconds) {
    return Custom(target, seconds, [=] { return Turn(target, &Transform::SetRotation, target->rotation(), to); });
}

Tween Tween::Rotate(Transform* target, Vector3 degrees, float seconds, RotateMode mode) {
    // From 0 to 360 degrees about one axis, Shortest sees the same rotation and does not move;
    // otherwise the angles are counted through a full turn.
    return mode == RotateMode::Shortest ? Rotate(target, Math::Euler(degrees), seconds)
                                        : Straight(target, Angles, degrees, seconds);
}

Tween Tween::LocalRotate(Transform* target, Quaternion to, float seconds) {
    return Custom(target, seconds,
                  [=] { return Turn(target, &Transform::SetLocalRotation, target->localRotation(), to); });
}

Tween Tween::LocalRotate(Transform* target, Vector3 degrees, float seconds, RotateMode mode) {
    return mode == RotateMode::Shortest ? LocalRotate(target, Math::Euler(degrees), seconds)
                                        : Straight(target, LocalAngles, degrees, seconds);
}

Tween Tween::LookAt(Transform* target, Vector3 point, float seconds) {
    return Custom(target, seconds, [=] {
        // The aim is taken once, from where the target is when the turn begins. At the point
        // itself there is no direction, so the rotation stays.
        const Vector3 direction = point - target->position();
        const Quaternion to = direction == Vectors::Zero ? target->rotation() : Math::LookRotation(direction);
        return Turn(target, &Transform::SetRotation, target->rotation(), to);
    });
}

Tween Tween::Jump(Transform* target, Vector3 to, float power, int jumps, float seconds) {
    return Arcs(target, Position, to, power, jumps, seconds);
}

Tween Tween::LocalJump(Transform* target, Vector3 to, float power, int jumps, float seconds) {
    return Arcs(target, LocalPosition, to, power, jumps, seconds);
}

Tween Tween::Path(Transform* target, std::vector<Vector3> points, float seconds, int resolution) {
    return Curved(target, Position, std::move(points), seconds, resolution);
}

Tween Tween::LocalPath(Transform* target, std::vector<Vector3> points, float seconds, int resolution) {
    return Curved(target, LocalPosition, std::move(points), seconds, resolution);
}

Tween Tween::PunchScale(Transform* target, Vector3 punch, float seconds, int vibrato, float elasticity) {
    // With an elasticity of 0.5 and 5 swings, the fade makes the offsets 1, -0.4, 0.6 and -0.2
    // times punch. At 0 the odd swings go back only to rest.
    return Swings(target, LocalScale, seconds, vibrato,
                  [=](int swing) { return swing % 2 == 0 ? punch : -punch * Math::Clamp01(elasticity); });
}

Tween Tween::ShakePosition(Transform* target, Vector3 strength, float seconds, int vibrato) {
    RandomGenerator directions; // only for looks, so not the game's
    // The lambda may hold directions by reference because Swings calls it only before returning. A
    // zero in strength keeps that axis still.
    return Swings(target, LocalPosition, seconds, vibrato, [&](int) { return directions.OnUnitSphere() * strength; });
}
