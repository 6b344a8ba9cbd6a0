#pragma once

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>

// The world is left-handed: x right, y up, z forward. Angles are in degrees; Euler angles apply z, then x, then y.
// Vectors start as zero, rotations and matrices as identity. No function here yields NaN from a zero-length input.

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Vectors {

inline constexpr Vector3 Zero{0, 0, 0};
inline constexpr Vector3 One{1, 1, 1};
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Left{-1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Back{0, 0, -1};

}

namespace Math {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;

/// Unlike `std::clamp`, defined when the bounds cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// Clamps t to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where the value lies between the two, clamped to 0..1; 0 if they are equal.
float InverseLerp(float from, float to, float value);
float Remap(float value, float inMin, float inMax, float outMin, float outMax);
float RemapClamped(float value, float inMin, float inMax, float outMin, float outMax);
/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);

/// Conversions to an integer saturate, and NaN gives 0. Rounding takes exact halves to the even neighbour.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);

/// Length, distance, dot and cross are GLM's: `glm::length(v)`, `glm::distance(a, b)`...
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
inline float SqrLength(Vector2 vector) {
    return glm::dot(vector, vector);
}
inline float SqrLength(Vector3 vector) {
    return glm::dot(vector, vector);
}
Vector2 ClampLength(Vector2 vector, float maxLength);
Vector3 ClampLength(Vector3 vector, float maxLength);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
float Angle(Vector3 from, Vector3 to);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}
/// Each angle in 0..360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Identity for a zero direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vectors::Up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// Clamps t to 0..1, and takes the shorter way.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
float Angle(Quaternion from, Quaternion to);

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

}

/// An sRGB colour with straight alpha; white unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xff) / 255, float(rgb >> 8 & 0xff) / 255, float(rgb & 0xff) / 255, alpha};
    }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f, 1};

/// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> Parse(std::string_view text);

}

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, min(), max()); }
    /// The box around this one once it is transformed.
    Bounds Transformed(const Matrix4& matrix) const;
    bool operator==(const Bounds&) const = default;
};

/// A rectangle by its lower-left corner and its size.
struct Rect {
    Vector2 position;
    Vector2 size;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

    float width() const { return size.x; }
    float height() const { return size.y; }
    Vector2 min() const { return position; }
    Vector2 max() const { return position + size; }
    Vector2 center() const { return position + size * 0.5f; }
    bool Contains(Vector2 point) const;
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = Vectors::Forward;

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

template <>
struct fmt::formatter<Vector3> : fmt::formatter<std::string_view> {
    auto format(Vector3 v, format_context& context) const {
        return fmt::format_to(context.out(), "({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
    }
};
