#pragma once

#include "Scene/SceneObject.h"

class DynamicBody;

enum class ForceMode {
    /// Acts for one physics step.
    Force,
    /// Acts for one physics step, whatever the mass.
    Acceleration,
    Impulse,
    VelocityChange,
};

/// Flags for the world axes along and about which the solver may not move a body.
enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezePosition = 7,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezeRotation = 56,
    FreezeAll = 63,
};

/// Makes the colliders on and below its object one body. The solver moves a dynamic body, and the transform shows that
/// motion smoothly between steps; only its transform moves a kinematic one. Whoever sets the transform wins over the
/// solver, so a body can be tweened or teleported at any time. A dynamic body at rest sleeps and costs nothing.
///
///     auto* body = panel->AddComponent<Rigidbody>();
///     body->AddExplosionForce(250, cratePosition, 10);
///     body->SetKinematic(true);
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;
    void Describe(Fields& fields) override;

    float mass() const { return _mass; }
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    /// Freezes or frees all three rotations, and leaves the position's constraints alone.
    void SetFreezeRotation(bool freeze);

    /// A kinematic or inactive body has no velocity, and ignores forces.
    Vector3 velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    /// In radians a second.
    Vector3 angularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 angularVelocity);
    Vector3 GetPointVelocity(Vector3 point);
    bool IsSleeping() const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position);
    /// Pushes away from the origin, with a force that fades to nothing at the radius.
    void AddExplosionForce(float force, Vector3 origin, float radius);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class DynamicBody;
    friend class HingeJoint;
    friend class Mover;
    friend class PhysicsWorld;

    bool isInWorld() const { return _isInWorld; }
    /// Starts or ends the simulation as the state now asks, and has the colliders find their body again.
    void Reregister();
    void MarkChanged();
    /// 1 for each free axis and 0 for each frozen one, of the three flags from `first` on.
    Vector3 FreeAxes(RigidbodyConstraints first) const;

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    float _friction = 0.6f;
    float _bounciness = 0;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    /// The layers that it bumps into. Triggers and queries do not ask.
    LayerMask _collidesWith;
    /// Whether colliders below its own object are solid. What a character carries is not.
    bool _solidChildren = true;

    Vector3 _velocity;
    Vector3 _angularVelocity;
    bool _isInWorld = false;
    std::unique_ptr<DynamicBody> _dynamic; // while it is active and not kinematic
};
