/*
 * Holds a body's settings and velocities, and owns a `DynamicBody` only while it is enabled and
 * not kinematic. Without one, the velocity and force methods do nothing. Forces become a change of
 * velocity at once, by way of `SetVelocity` and `SetAngularVelocity`, which zero the frozen axes.
 * `Reregister` starts the body afresh, at rest, and tells the colliders beneath it.
 */
#include "Physics/Rigidbody.h"

#include "Core/Fields.h"
#include "Core/Time.h"
#include "Physics/Internal/DynamicBody.h"
#include "Physics/Internal/PhysicsWorld.h"

CONTENT_TYPE(Rigidbody);

namespace {

float Duration(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::fixedDeltaTime() : 1;
}

bool DependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

}

// Defined here because destroying the owned `DynamicBody` needs its full type.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::Describe(Fields& fields) {
    fields("mass", _mass);
    fields.Require(_mass > 0, "mass must be above 0");
    fields("drag", _drag);
    fields("angularDrag", _angularDrag);
    fields("friction", _friction);
    fields("bounciness", _bounciness);
    fields("useGravity", _useGravity);
    fields("isKinematic", _isKinematic);
    fields("constraints", _constraints);
    fields("collidesWith", _collidesWith);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (std::exchange(_useGravity, useGravity) != useGravity) {
        MarkChanged();
    }
}

void Rigidbody::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) != isKinematic) {
        Reregister();
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    if (std::exchange(_constraints, constraints) != constraints) {
        // Setting the velocities again strips them of the axes that have just been frozen.
        SetVelocity(_velocity);
        SetAngularVelocity(_angularVelocity);
        MarkChanged();
    }
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    const int rotation = static_cast<int>(RigidbodyConstraints::FreezeRotation);
    // The position flags are kept whichever way rotation is switched.
    const int position = static_cast<int>(_constraints) & ~rotation;
    SetConstraints(static_cast<RigidbodyConstraints>(freeze ? position | rotation : position));
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (_dynamic) {
        _velocity = velocity * FreeAxes(RigidbodyConstraints::FreezePositionX);
    }
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    if (_dynamic) {
        _angularVelocity = angularVelocity * FreeAxes(RigidbodyConstraints::FreezeRotationX);
    }
}

Vector3 Rigidbody::GetPointVelocity(Vector3 point) {
    return _dynamic ? _velocity + glm::cross(_angularVelocity, point - _dynamic->CenterOfMass()) : Vectors::Zero;
}

bool Rigidbody::IsSleeping() const {
    return !_dynamic || !_dynamic->isAwake();
}

// With a mass of 2 and a step of 0.02, a `Force` of 10 adds 0.1 to the velocity and an `Impulse`
// of 10 adds 5. The modes that ignore mass divide by 1.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    SetVelocity(_velocity + force * Duration(mode) / (DependsOnMass(mode) ? _mass : 1));
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (_dynamic) {
        const Vector3 amount = torque * Duration(mode);
        SetAngularVelocity(_angularVelocity + (DependsOnMass(mode) ? _dynamic->SpinFrom(amount) : amount));
    }
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position) {
    if (_dynamic) {
        AddForce(force);
        AddTorque(glm::cross(position - _dynamic->CenterOfMass(), force));
    }
}

void Rigidbody::AddExplosionForce(float force, Vector3 origin, float radius) {
    if (!_dynamic) {
        return;
    }
    const Vector3 center = _dynamic->CenterOfMass();
    // Fades linearly to nothing at the radius: a force of 100 with a radius of 5 is 60 at a
    // distance of 2. A radius of 0 or less means full force at any distance.
    const float strength = radius > 0 ? force * Math::Clamp01(1 - glm::distance(center, origin) / radius) : force;
    // A blast right at the centre has no direction of its own, so it pushes up.
    const Vector3 direction = center == origin ? Vectors::Up : Math::Normalized(center - origin);
    // Striking the near side, off the centre, is what makes debris tumble.
    AddForceAtPosition(direction * strength, _dynamic->bounds().ClosestPoint(origin));
}

void Rigidbody::OnEnable() {
    _isInWorld = true;
    Reregister();
}

void Rigidbody::OnDisable() {
    _isInWorld = false;
    Reregister();
}

// `_dynamic` has to be settled before the colliders are told, since their role in the solver
// depends on it.
void Rigidbody::Reregister() {
    _dynamic = _isInWorld && !_isKinematic ? std::make_unique<DynamicBody>(*this) : nullptr;
    _velocity = _angularVelocity = Vectors::Zero;
    for (Collider* collider : GetComponentsInChildren<Collider>(true)) {
        collider->OnParentChanged();
    }
}

void Rigidbody::MarkChanged() {
    if (_dynamic) {
        _dynamic->MarkChanged();
    }
}

// Dividing by the x flag shifts the group's three flags down to the lowest bits, so y and z must
// follow x directly. If x is 16 and the constraints are 48, the result is 3: x and y are frozen,
// and the factors are (0, 0, 1).
Vector3 Rigidbody::FreeAxes(RigidbodyConstraints first) const {
    const int frozen = static_cast<int>(_constraints) / static_cast<int>(first);
    return {(frozen & 1) == 0, (frozen & 2) == 0, (frozen & 4) == 0};
}
