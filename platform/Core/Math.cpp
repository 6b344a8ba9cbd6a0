/*
 * Implements scalar, vector, rotation, colour and box helpers on top of GLM. The scalar functions
 * build on one another: the angle functions rest on `Repeat`, the integer conversions on
 * `TruncateToInt`. Normalizing goes through `NormalizedOrZero`, which turns a vector without a
 * usable direction into zero, and the rotation functions test for that zero to pick a fallback.
 * Nothing here keeps state between calls.
 */
#include "Core/Math.h"

#include <charconv>
#include <limits>

namespace {

constexpr float Tiny = 1e-6f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vector(0);
}

template <class Vector>
Vector WithLengthAtMost(Vector vector, float maxLength) {
    return glm::length(vector) > maxLength ? NormalizedOrZero(vector) * maxLength : vector;
}

// Expects a unit vector. Within about 26 degrees of vertical (|y| of 0.9 or more) the cross
// product with Up would shrink towards zero, so Back takes over there.
Vector3 AnyPerpendicular(Vector3 direction) {
    return glm::normalize(glm::cross(std::abs(direction.y) < 0.9f ? Vectors::Up : Vectors::Back, direction));
}

}

namespace Math {

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Extrapolates outside the input range: Remap(15, 0, 10, 0, 100) gives 150. An empty input range
// gives `outMin`.
float Remap(float value, float inMin, float inMax, float outMin, float outMax) {
    return LerpUnclamped(outMin, outMax, inMin == inMax ? 0 : (value - inMin) / (inMax - inMin));
}

float RemapClamped(float value, float inMin, float inMax, float outMin, float outMax) {
    return LerpUnclamped(outMin, outMax, InverseLerp(inMin, inMax, value));
}

// Uses floor so that negative values wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp
// catches rounding that lands just outside the range.
float Repeat(float value, float length) {
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

// Folds a sawtooth of twice the length: with length 3, a value of 4 gives 3 - |4 - 3| = 2.
float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // The clamp must come before the cast, since casting a double outside int's range is
    // undefined. NaN is tested apart because it passes through `Clamp` unchanged.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}
int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

// From 10 to 350, `Repeat` gives 340, which is over 180 and becomes -20.
float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

// Returns the target itself once it is within reach, so repeated calls arrive exactly and never
// overshoot. A negative `maxDelta` moves away from the target.
float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + (target > current ? maxDelta : -maxDelta);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    return glm::distance(current, target) <= maxDistance ? target
                                                         : current + Normalized(target - current) * maxDistance;
}

Vector2 Normalized(Vector2 vector) {
    return NormalizedOrZero(vector);
}
Vector3 Normalized(Vector3 vector) {
    return NormalizedOrZero(vector);
}
Vector2 ClampLength(Vector2 vector, float maxLength) {
    return WithLengthAtMost(vector, maxLength);
}
Vector3 ClampLength(Vector3 vector, float maxLength) {
    return WithLengthAtMost(vector, maxLength);
}

// A zero normal leaves the vector unchanged.
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    normal = Normalized(normal);
    return vector - normal * glm::dot(vector, normal);
}

// Sine and cosine here both carry the product of the two lengths, which cancels in atan2, so the
// inputs need not be normalized. Unlike acos, this stays accurate near 0 and 180.
float Angle(Vector3 from, Vector3 to) {
    const float sine = glm::length(glm::cross(from, to));
    const float cosine = glm::dot(from, to);
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * Rad2Deg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quaternion Euler(Vector3 degrees) {
    const Vector3 half = degrees * (Deg2Rad / 2);
    const Vector3 s = glm::sin(half);
    const Vector3 c = glm::cos(half);
    // The rightmost factor acts first, which gives the z, x, y order.
    return Quaternion(c.y, 0, s.y, 0) * Quaternion(c.x, s.x, 0, 0) * Quaternion(c.z, 0, 0, s.z);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The matrix is Y * X * Z, so its third column is (sin y cos x, -sin x, cos y cos x). The x
    // and z parts together give the cosine of the pitch, which is near zero when looking straight
    // up or down.
    const double cosPitch = std::hypot(m[2].x, m[2].z);
    glm::dvec3 radians(std::atan2(-m[2].y, cosPitch), 0, 0);
    if (cosPitch > 1e-4) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else { // looking straight up or down, yaw and roll are the same turn
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    Vector3 degrees = glm::degrees(radians);
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding noise just below zero must not read as almost 360.
        degrees[axis] = degrees[axis] < -1e-3f ? degrees[axis] + 360 : std::max(0.0f, degrees[axis]);
    }
    return degrees;
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vectors::Zero ? Quaternion() : glm::angleAxis(degrees * Deg2Rad, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vectors::Zero) {
        return {};
    }
    // An `up` that is zero or parallel to `forward` gives no right axis, so an arbitrary
    // perpendicular one is used.
    Vector3 right = Normalized(glm::cross(up, forward));
    if (right == Vectors::Zero) {
        right = AnyPerpendicular(forward);
    }
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vector3 axis = Normalized(glm::cross(from, to));
    // Parallel directions have no cross product. If they are opposite, a half turn about any
    // perpendicular axis will do; if they agree, the zero axis makes `AngleAxis` return identity.
    const bool opposite = axis == Vectors::Zero && glm::dot(from, to) < 0;
    return AngleAxis(Angle(from, to), opposite ? AnyPerpendicular(from) : axis);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quaternion from, Quaternion to) {
    // A quaternion and its negation are the same rotation, so the absolute value of w keeps the
    // result within 0..180.
    const Quaternion turn = glm::conjugate(from) * to;
    return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * Rad2Deg;
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}

std::optional<Color> Colors::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early and is
    // rejected.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        return std::nullopt;
    }
    // With eight digits the lowest byte is alpha: "#FF000080" splits into 0xFF0000 and 128 / 255.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, float(value & 0xff) / 255);
}

// A default box is a point at the origin, so growing one keeps the origin inside.
void Bounds::Encapsulate(Vector3 point) {
    *this = FromMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

bool Bounds::Contains(Vector3 point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents()));
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents() + other.extents()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // Each edge adds its absolute extent on every axis: a unit cube turned 45 degrees about y
    // becomes about 1.41 wide in x and z, and stays 1 high.
    return {matrix * Vector4(center, 1), glm::abs(Vector3(matrix[0]) * size.x) + glm::abs(Vector3(matrix[1]) * size.y) +
                                             glm::abs(Vector3(matrix[2]) * size.z)};
}

bool Rect::Contains(Vector2 point) const {
    // The upper edges are excluded, so a point on the border between two adjoining rectangles
    // belongs to just one.
    return point.x >= position.x && point.y >= position.y && point.x < max().x && point.y < max().y;
}
