/*
 * Holds a body up on a spring whose length one downward ray measures anew in each physics step.
 * The spring's load then caps the drive and sideways forces, and all of them act together at the
 * point of contact.
 */
#include "Physics/WheelCollider.h"

#include "Core/Fields.h"
#include "Physics/Physics.h"
#include "Physics/Rigidbody.h"

CONTENT_TYPE(WheelCollider);

namespace {

/// The sideways speed at which a tyre resists with its whole load.
constexpr float FullSlipSpeed = 1;

}

void WheelCollider::Describe(Fields& fields) {
    fields("radius", _radius);
    fields.Require(_radius > 0, "radius must be above 0");
    fields("suspensionDistance", _suspensionDistance);
    fields("spring", _spring);
    fields("damper", _damper);
    fields("grip", _grip);
}

void WheelCollider::Start() {
    _body = GetComponentInParent<Rigidbody>();
}

void WheelCollider::FixedUpdate() {
    if (!_body) {
        return;
    }
    const Vector3 up = transform()->up();
    const float reach = _suspensionDistance + _radius;
    const auto ground = Physics::Raycast({transform()->position(), -up}, reach,
                                         {.triggers = QueryTriggerInteraction::Ignore, .ignoredBody = _body});
    if (!ground) {
        return;
    }
    const Vector3 velocity = _body->GetPointVelocity(ground->point);
    // With the defaults, reach is 0.8: ground at 0.7 gives 3500, and sinking at 0.1 adds 450. The
    // floor of 0 stops a fast rebound from pulling the body down.
    const float load = std::max(0.0f, _spring * (reach - ground->distance) - _damper * glm::dot(velocity, up));
    const Quaternion heading = Math::AngleAxis(steerAngle, up) * transform()->rotation();
    const Vector3 side = heading * Vectors::Right;
    const Vector3 traction =
        heading * Vectors::Forward * (motorTorque / _radius) - side * (glm::dot(velocity, side) / FullSlipSpeed * load);
    // Drive and side force share one limit, so hard driving leaves less hold against sliding.
    _body->AddForceAtPosition(up * load + Math::ClampLength(traction, load * _grip), ground->point);
}
