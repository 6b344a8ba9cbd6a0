/*
 * Holds small enums shared by other code. The axis enums use one bit per axis, so their values can
 * be combined with the operator below and tested with HasFlag.
 */
#pragma once

#include <concepts>

namespace KorvaltCore::Tools {

enum class Axis2D { X = 1, Y = 2 };
enum class Axis3D { X = 1, Y = 2, Z = 4 };
enum class Axis4D { X = 1, Y = 2, Z = 4, W = 8 };

enum class CompareOperation { Less, LessEqual, Equal, Great, GreatEqual };
enum class ControlInput { Tap, Slide, Swipe, TapAndHold };
enum class MathOperation { Add, Sub, Multiply, Divide };

/// The step of the frame in which something does its work.
enum class UpdateMethod { None, Update, LateUpdate, FixedUpdate };

// Keeps the templated operator from applying to the other enums.
template <class T>
concept AxisFlags = std::same_as<T, Axis2D> || std::same_as<T, Axis3D> || std::same_as<T, Axis4D>;

template <AxisFlags Axes>
constexpr Axes operator|(Axes a, Axes b) {
    return static_cast<Axes>(static_cast<int>(a) | static_cast<int>(b));
}

template <AxisFlags Axes>
constexpr bool HasFlag(Axes axes, Axes flag) {
    // Adding a flag that is already there changes nothing. For X | Z = 5, Z gives 5 | 4 = 5, so
    // true, while Y gives 7, so false.
    return (axes | flag) == axes;
}

}
