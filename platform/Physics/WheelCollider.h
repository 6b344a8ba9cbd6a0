#pragma once

#include "Scene/SceneObject.h"

class Rigidbody;

/// A sprung wheel that hangs below its object, and carries, drives and steers the rigid body above it.
///
///     "WheelCollider": { "radius": 0.3, "suspensionDistance": 0.3, "spring": 4000, "damper": 400 }
///     wheel->steerAngle = 20;
///     wheel->motorTorque = 150;
class WheelCollider final : public Component {
public:
    void Describe(Fields& fields) override;

    /// In degrees, positive to the right.
    float steerAngle = 0;
    float motorTorque = 0;

protected:
    void Start() override;

private:
    void FixedUpdate() override;

    float _radius = 0.5f;
    float _suspensionDistance = 0.3f;
    float _spring = 35000;
    float _damper = 4500;
    /// The most force that the tyre passes on, as a share of the load on it.
    float _grip = 1;

    Ref<Rigidbody> _body;
};
