/*
 * Keeps two clamped inputs and, on each physics tick, scales them by the authored maxima and
 * writes the results to the wheels of the axles flagged for them.
 */
#include "KorvaltCore.Game/Controllers/SimpleWheeledVehicleController.h"

#include "Core/Fields.h"

namespace KorvaltCore::Game {

void SimpleWheeledVehicleController::AxleInfo::Describe(Fields& fields) {
    fields("leftWheel", leftWheel);
    fields("rightWheel", rightWheel);
    fields("motor", motor);
    fields("steering", steering);
}

void SimpleWheeledVehicleController::Describe(Fields& fields) {
    fields("axleInfos", axleInfos);
    fields("maxMotorTorque", maxMotorTorque);
    fields("maxSteeringAngle", maxSteeringAngle);
}

void SimpleWheeledVehicleController::SetAccelerator(float value) {
    _accelerator = std::clamp(value, -1.0f, 1.0f);
}

void SimpleWheeledVehicleController::SetSteering(float value) {
    _steering = std::clamp(value, -1.0f, 1.0f);
}

void SimpleWheeledVehicleController::FixedTick() {
    for (const AxleInfo& axle : axleInfos) {
        for (WheelCollider* wheel : {axle.leftWheel.get(), axle.rightWheel.get()}) {
            if (!wheel) {
                continue;
            }
            // An axle may have both flags or neither, and a value whose flag is off is left
            // untouched. With a maxSteeringAngle of 30, a steering of -0.5 gives -15.
            if (axle.steering) {
                wheel->steerAngle = maxSteeringAngle * _steering;
            }
            if (axle.motor) {
                wheel->motorTorque = maxMotorTorque * _accelerator;
            }
        }
    }
}

}
