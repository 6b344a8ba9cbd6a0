#pragma once

#include "KorvaltCore.Game/Module.h"
#include "Physics/WheelCollider.h"

namespace KorvaltCore::Game {

/// Drives a vehicle's wheels from two inputs in [-1, 1]. A vehicle component holds one among its authored fields, sets
/// the inputs as it likes, and calls `FixedTick` once a physics step.
///
///     "_wheels": { "axleInfos": [ { "leftWheel": "FL", "rightWheel": "FR", "steering": true }, ... ] }
///     _wheels.SetAccelerator(input.y);
///     void FixedUpdate() override { _wheels.FixedTick(); }
class SimpleWheeledVehicleController {
public:
    struct AxleInfo {
        void Describe(Fields& fields);

        Ref<WheelCollider> leftWheel;
        Ref<WheelCollider> rightWheel;
        bool motor = false;
        bool steering = false;
    };

    void Describe(Fields& fields);

    /// Steers the steering axles by `maxSteeringAngle` times the steering, and drives the motor axles by
    /// `maxMotorTorque` times the accelerator.
    void FixedTick();

    float accelerator() const { return _accelerator; }
    void SetAccelerator(float value);
    float steering() const { return _steering; }
    void SetSteering(float value);

    std::vector<AxleInfo> axleInfos;
    float maxMotorTorque = 0;
    /// In degrees.
    float maxSteeringAngle = 0;

private:
    float _accelerator = 0;
    float _steering = 0;
};

}
