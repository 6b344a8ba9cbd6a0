#pragma once

#include "Core/Math.h"

namespace Math {

/// A cheaper `Slerp`, whose pace is not quite even. Clamps t to 0..1, and takes the shorter way.
inline Quaternion Nlerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, t));
}

}
