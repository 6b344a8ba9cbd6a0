/*
 * Converts linear speed into wheel turns per second, assuming no slip.
 */
#pragma once

#include "Core/Math.h"

namespace KorvaltCore::Tools::VehicleUtils {

constexpr float VehicleWheelRotPerSec(float vehicleSpeed, float wheelRadius) {
    return vehicleSpeed / (2 * Math::Pi * wheelRadius);
}

}
