#pragma once

#include "Core/Math.h"

namespace KorvaltCore::Tools::VectorUtils {

/// Where a downward line meets the horizontal plane through `planePosition`. Any other line gives false and zero.
bool LinePlaneIntersection(Vector3 planePosition, Vector3 lineOrigin, Vector3 lineDirection, Vector3& intersectPoint);
Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles);
Vector3 Random(Vector3 min, Vector3 max);

}
