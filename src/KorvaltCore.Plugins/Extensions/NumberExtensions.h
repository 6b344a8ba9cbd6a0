#pragma once

#include "Core/Math.h"

#include <algorithm>
#include <cmath>

namespace KorvaltCore::Tools::NumberExtensions {

/// The nearest multiple of a step; exact halves go to the even multiple. A step of 0 leaves the number as it is.
double RoundToNearest(double num, float nearest);
float RoundToNearest(float num, float nearest);
int RoundToNearest(int num, int nearest);
/// Saturates.
int RoundToNearestInt(float num, int nearest);

/// Wraps into 0 .. length - 1.
int Repeat(int t, int length);
int Repeat(int value, int length, int step);
inline int FloorToInt(float t, int /*length*/) {
    return Math::FloorToInt(t);
}

/// Clamped linear maps; a vector holds a range's minimum and maximum.
float Remap(float num, float iMin, float iMax, Vector2 output);
float Remap(float num, Vector2 input, float oMin, float oMax);
float Remap(float num, Vector2 input, Vector2 output);

/// 1 for zero.
inline float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}
inline float Abs(float value) {
    return std::abs(value);
}
inline float DistanceTo(float a, float b) {
    return std::abs(a - b);
}

inline int Clamp(int v, int min, int max) {
    return Math::Clamp(v, min, max);
}
inline int Clamp(int v, Vector2Int minMax) {
    return Math::Clamp(v, minMax.x, minMax.y);
}
inline float Clamp(float v, Vector2 minMax) {
    return Math::Clamp(v, minMax.x, minMax.y);
}

/// The bounds come in any order, and both are included.
template <class Number>
bool IsBetweenRange(Number x, std::type_identity_t<Number> value1, std::type_identity_t<Number> value2) {
    return std::min(value1, value2) <= x && x <= std::max(value1, value2);
}
/// Bounds x from below.
template <class Number>
Number MinClamp(Number x, std::type_identity_t<Number> value) {
    return std::max(x, value);
}
/// Bounds x from above.
template <class Number>
Number MaxClamp(Number x, std::type_identity_t<Number> value) {
    return std::min(x, value);
}

inline bool ToBool(int value) {
    return value > 0;
}
inline int ToInt(bool value) {
    return value ? 1 : 0;
}

/// Unlike `Random::Range`, the integer forms include their upper end.
int RandomDelta(int x, int delta);
int RandomFrom(int x, int from);
int RandomTo(int x, int to);
int RandomFromZero(int x);
int RandomFromNegative(int x);
float RandomFromZero(float x);
float RandomFromNegative(float x);

}
