/*
 * Measures how far an object has turned from its pose on waking, and pulls it back with a damped
 * spring. That pose is kept relative to the parent, so a moving parent carries the hinge along.
 * Attaching and detaching only set a flag and mark the body as changed.
 */
#include "Physics/HingeJoint.h"

#include "Core/Fields.h"
#include "Core/Log.h"
#include "Physics/Rigidbody.h"

CONTENT_TYPE(HingeJoint);

void HingeJoint::Describe(Fields& fields) {
    fields("anchor", _anchor);
    fields("axis", _axis);
    fields.Require(_axis != Vectors::Zero, "axis must have a direction");
    fields("limits", _limits);
    fields("spring", _spring);
    fields("damper", _damper);
}

float HingeJoint::angle() const {
    const Quaternion turn = glm::conjugate(_localRestPose.rotation) * transform()->localRotation();
    const float sine = glm::dot(Vector3(turn.x, turn.y, turn.z), Math::Normalized(_axis));
    // A quaternion and its negative are the same turn. A quarter turn gives 2 * 45 = 90 from one
    // and 2 * -135 = -270 from the other, which wraps to 90 as well.
    return Math::DeltaAngle(0, 2 * std::atan2(sine, turn.w) * Math::Rad2Deg);
}

void HingeJoint::Awake() {
    _body = GetComponent<Rigidbody>();
    _localRestPose = {transform()->localPosition(), transform()->localRotation()};
    if (!_body) {
        Log::Error("The hinge of {} has no rigid body", sceneObject()->path());
    }
}

void HingeJoint::OnEnable() {
    _isAttached = true;
    MarkBodyChanged();
}

void HingeJoint::OnDisable() {
    _isAttached = false;
    MarkBodyChanged();
}

void HingeJoint::FixedUpdate() {
    if (!_body || _body->IsSleeping()) {
        return;
    }
    const Vector3 axis = transform()->TransformDirection(Math::Normalized(_axis));
    // At 90 degrees and at rest, a spring of 10 pulls with 10 * 1.57 = 15.7.
    const float pull = _spring * angle() * Math::Deg2Rad + _damper * glm::dot(_body->angularVelocity(), axis);
    _body->AddTorque(-axis * pull, ForceMode::Acceleration);
}

void HingeJoint::MarkBodyChanged() {
    if (_body) {
        _body->MarkChanged();
    }
}

Placement HingeJoint::RestPose() const {
    const Transform* parent = transform()->parent();
    if (!parent) {
        return _localRestPose;
    }
    return {parent->TransformPoint(_localRestPose.position), parent->rotation() * _localRestPose.rotation};
}
