#pragma once

#include "Scene/Transform.h"

#include <span>

/// Positions along a line. Nothing is moved.
namespace KorvaltCore::Tools::ArrangeUtils {

Vector3 LineChildArrange(int i, Vector3 start, Vector3 axis, float gap, float gapOffsetPerStep = 0);
std::vector<Vector3> LineChildrenArrange(const Transform* transform, Vector3 start, Vector3 axis, float gap,
                                         float gapOffsetPerStep = 0);
Vector3 WaveChildArrange(int i, Vector3 axis, float frequency, float offset);

/// Appends the positions that lay the boxes one after another along the axis.
void LinearArrangeBoundsNonAlloc(std::span<const Bounds> bounds, std::vector<Vector3>& result, Vector3 axis,
                                 Vector3 gap, Vector3 start);
std::vector<Vector3> ArrangeBounds(std::span<const Bounds> bounds, Vector3 axis, Vector3 gap, Vector3 start);

}
