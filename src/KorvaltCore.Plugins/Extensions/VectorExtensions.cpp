/*
 * Brings a positive angle in degrees within half a turn of zero: 270 gives -90, and 540 gives 180.
 */
#include "KorvaltCore.Plugins/Extensions/VectorExtensions.h"

#include <cmath>

namespace KorvaltCore::Tools::VectorExtensions {

float Fast(float degrees) {
    const float withinTurn = degrees > 360 ? std::fmod(degrees, 360.0f) : degrees;
    return withinTurn > 180 ? withinTurn - 360 : withinTurn;
}

}
