/*
 * Random signs and vectors. The components are drawn independently, so the vectors fill a box and
 * their lengths vary.
 */
#pragma once

#include "Core/Random.h"

namespace KorvaltCore::Tools::RandomUtils {

inline int Sign() {
    return Random::Value() > 0.5f ? -1 : 1;
}

inline Vector3 RandomVector(float min, float max) {
    return {Random::Range(min, max), Random::Range(min, max), Random::Range(min, max)};
}

/// Random rotation angles.
inline Vector3 RandomVector() {
    return RandomVector(0, 360);
}

}
