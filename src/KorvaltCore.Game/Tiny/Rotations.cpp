/*
 * Turns an object at each update: towards a target, to fixed angles, gradually to another object's
 * angles, or steadily about an axis. The first three set world angles, so a parent's turning is
 * overridden; the last builds on the current local rotation.
 */
#include "KorvaltCore.Game/Tiny/Rotations.h"

#include "Core/Fields.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(AimTarget);
CONTENT_TYPE(KeepRotation);
CONTENT_TYPE(LerpRotation);
CONTENT_TYPE(SimpleRotate);

void AimTarget::Describe(Fields& fields) {
    TinyBehaviourUpdate::Describe(fields);
    fields("rotationAxes", rotationAxes);
    fields("target", target);
}

void AimTarget::UpdateSelf(float) {
    if (target) {
        const Quaternion look = Math::LookRotation(target->position() - transform()->position());
        // Multiplies angle by angle, so `rotationAxes` works as a mask: (0, 1, 0) keeps the turn
        // about y and sets the other two to zero.
        transform()->SetEulerAngles(Math::ToEuler(look) * rotationAxes);
    }
}

void KeepRotation::Describe(Fields& fields) {
    TinyBehaviourUpdate::Describe(fields);
    fields("_angles", _angles);
}

void KeepRotation::UpdateSelf(float) {
    transform()->SetEulerAngles(_angles);
}

void LerpRotation::Describe(Fields& fields) {
    TinyBehaviourUpdate::Describe(fields);
    fields("_target", _target);
    fields("_offset", _offset);
    fields("_speed", _speed);
}

void LerpRotation::UpdateSelf(float dt) {
    if (_target) {
        transform()->SetEulerAngles(
            Math::Lerp(transform()->eulerAngles(), _target->eulerAngles() + _offset, _speed * dt));
    }
}

void SimpleRotate::Describe(Fields& fields) {
    TinyBehaviourUpdate::Describe(fields);
    fields("_axis", _axis);
    fields("_speed", _speed);
}

void SimpleRotate::UpdateSelf(float dt) {
    // Multiplying on the right turns about the object's own axis. Normalizing stops rounding
    // errors from building up, since each result feeds the next update.
    transform()->SetLocalRotation(glm::normalize(transform()->localRotation() * Math::AngleAxis(_speed * dt, _axis)));
}

}
