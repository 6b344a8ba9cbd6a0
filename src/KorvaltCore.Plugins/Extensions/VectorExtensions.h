/*
 * Small helpers that take vectors by value and return a new vector or a number, so the caller's
 * vector stays as it was. The Add functions build on the Set ones. Some functions read a Vector2
 * as a range that starts at x and ends at y, and the comparisons named Any and All mostly test
 * just the smallest or biggest component.
 */
#pragma once

#include "Core/Math.h"
#include "Core/Random.h"

#include <algorithm>

namespace KorvaltCore::Tools::VectorExtensions {

inline Vector2 SetX(Vector2 v, float x) {
    return {x, v.y};
}
inline Vector2 SetY(Vector2 v, float y) {
    return {v.x, y};
}
inline Vector3 SetX(Vector3 v, float x) {
    return {x, v.y, v.z};
}
inline Vector3 SetY(Vector3 v, float y) {
    return {v.x, y, v.z};
}
inline Vector3 SetZ(Vector3 v, float z) {
    return {v.x, v.y, z};
}

inline Vector2 AddX(Vector2 v, float amount) {
    return SetX(v, v.x + amount);
}
inline Vector2 AddY(Vector2 v, float amount) {
    return SetY(v, v.y + amount);
}
inline Vector3 AddX(Vector3 v, float amount) {
    return SetX(v, v.x + amount);
}
inline Vector3 AddY(Vector3 v, float amount) {
    return SetY(v, v.y + amount);
}
inline Vector3 AddZ(Vector3 v, float amount) {
    return SetZ(v, v.z + amount);
}

/// Both ends included.
inline float RandomXY(Vector2 v) {
    return Random::Range(v.x, v.y);
}
/// The upper end is excluded.
inline int RandomXY(Vector2Int v) {
    return Random::Range(v.x, v.y);
}
// A `t` of 0 gives x and a `t` of 1 gives y.
inline float LerpXY(Vector2 v, float t) {
    return Math::Lerp(v.x, v.y, t);
}
// Here the vector is the range that the value comes from; in RemapOutXY it is the range of the
// result.
inline float RemapInXY(Vector2 v, float oMin, float oMax, float value) {
    return Math::RemapClamped(value, v.x, v.y, oMin, oMax);
}
inline float RemapOutXY(Vector2 v, float iMin, float iMax, float value) {
    return Math::RemapClamped(value, iMin, iMax, v.x, v.y);
}

inline Vector2 Abs(Vector2 v) {
    return glm::abs(v);
}
inline Vector3 Abs(Vector3 v) {
    return glm::abs(v);
}

/// Brings an angle above 180 degrees into -180..180; smaller ones stay as they are.
float Fast(float degrees);
inline Vector2 Fast(Vector2 v) {
    return {Fast(v.x), Fast(v.y)};
}
inline Vector3 Fast(Vector3 v) {
    return {Fast(v.x), Fast(v.y), Fast(v.z)};
}

inline float Smallest(Vector3 v) {
    return std::min({v.x, v.y, v.z});
}
inline float Biggest(Vector3 v) {
    return std::max({v.x, v.y, v.z});
}

// Some component is below the value exactly when the smallest one is.
inline bool AnyLessThan(Vector3 v, float value) {
    return Smallest(v) < value;
}
inline bool AnyGreaterThan(Vector3 v, float value) {
    return Biggest(v) > value;
}
// The biggest component decides for all three. The test is strict, so a component equal to the
// value makes it false.
inline bool AllLessThan(Vector3 v, float value) {
    return Biggest(v) < value;
}
inline bool AllGreaterThan(Vector3 v, float value) {
    return Smallest(v) > value;
}
// The height y is left out.
inline bool AnyXZGreaterThan(Vector3 v, float value) {
    return v.x > value || v.z > value;
}

// Multiplies component by component; this is neither a dot nor a cross product.
inline Vector3 MultiplyXYZ(Vector3 v, Vector3 value) {
    return v * value;
}
inline Vector3 MultiplyXYZ(Vector3 v, float x, float y, float z) {
    return v * Vector3(x, y, z);
}

}
