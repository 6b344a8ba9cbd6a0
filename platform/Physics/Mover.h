#pragma once

#include "Physics/Collider.h"
#include "Physics/Rigidbody.h"

/// Moves an upright character whose feet are at its object's origin: it finds the ground, keeps the feet on it over
/// steps, and slides along walls without ever entering one. It sets up the `Rigidbody` and `CapsuleCollider` on its
/// object, and adds them if they are missing. Call it from `FixedUpdate`; a turn of the transform made there is shown
/// as smoothly as the motion.
///
///     _mover->CheckForGround();
///     _mover->SetExtendSensorRange(_mover->IsGrounded());
///     _mover->SetVelocity(direction * speed + Vectors::Up * verticalSpeed);
class Mover final : public Component {
public:
    void Describe(Fields& fields) override;

    void CheckForGround();
    /// As of the last check.
    bool IsGrounded() const { return _isGrounded; }
    /// While extended, ground up to a step below the feet counts too, so that the character follows it down.
    void SetExtendSensorRange(bool extend) { _isSensorExtended = extend; }
    /// For the coming step.
    void SetVelocity(Vector3 velocity);

protected:
    void Awake() override;

private:
    Vector3 SlideAlongWalls(Vector3 velocity) const;

    float _height = 1.8f;
    float _radius = 0.35f;
    /// Anything lower is walked over.
    float _stepHeight = 0.25f;

    Ref<Rigidbody> _body;
    Ref<CapsuleCollider> _capsule;
    float _groundOffset = 0; // from the feet up to the ground
    bool _isGrounded = false;
    bool _isSensorExtended = true;
};
