/*
 * Moves an object at each update by one of four rules. The shuttle and the wave compute a local
 * position from time they add up themselves, and need `Start` to have read the starting position
 * first. The copy and the follower work in world space from a target, and stay put without one.
 */
#include "KorvaltCore.Game/Tiny/Movements.h"

#include "Core/Fields.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(BackAndForthMovement);
CONTENT_TYPE(CopyPosition);
CONTENT_TYPE(FollowTarget);
CONTENT_TYPE(WaveMovement);

void BackAndForthMovement::Describe(Fields& fields) {
    TinyBehaviourUpdate::Describe(fields);
    fields("_min", _min);
    fields("_max", _max);
    fields("_axis", _axis);
    fields("_speed", _speed);
}

void BackAndForthMovement::Start() {
    switch (_axis) {
    case Tools::Axis3D::X:
        _coordinate = 0;
        break;
    case Tools::Axis3D::Y:
        _coordinate = 1;
        break;
    case Tools::Axis3D::Z:
        _coordinate = 2;
        break;
    default:
        throw std::out_of_range(fmt::format("_axis of {} must be one of X, Y and Z", name()));
    }
    // Starts the clock at the present coordinate so that the first step does not jump: with `_min`
    // -5, `_max` 5 and a coordinate of 2, the time is 7, and -5 + 7 gives 2 again.
    _time = transform()->localPosition()[*_coordinate] - _min;
}

void BackAndForthMovement::UpdateSelf(float dt) {
    // Empty until `Start` has accepted the axis.
    if (!_coordinate) {
        return;
    }
    _time += _speed * dt;
    // Read again at each update, so changes made elsewhere to the other two coordinates survive.
    Vector3 position = transform()->localPosition();
    position[*_coordinate] = _min + Math::PingPong(_time, _max - _min);
    transform()->SetLocalPosition(position);
}

void CopyPosition::Describe(Fields& fields) {
    TinyBehaviourUpdate::Describe(fields);
    fields("_target", _target);
    fields("_offset", _offset);
}

void CopyPosition::UpdateSelf(float) {
    if (_target) {
        transform()->SetPosition(_target->position() + _offset);
    }
}

void FollowTarget::Describe(Fields& fields) {
    TinyBehaviourUpdate::Describe(fields);
    fields("speed", speed);
    fields("offset", offset);
    fields("target", target);
}

void FollowTarget::UpdateSelf(float dt) {
    if (speed < 0) {
        Validate();
    } else if (target) {
        // The offset is taken off before blending and put back after, so the object closes in on
        // the target plus offset. Speed 5 and a step of 0.02 s cover a tenth of the remaining way;
        // speed 0 holds still.
        transform()->SetPosition(Math::Lerp(transform()->position() - offset, target->position(), speed * dt) + offset);
    }
}

void FollowTarget::ValidateInternal(bool) {
    if (target) {
        transform()->SetPosition(target->position() + offset);
    }
}

void WaveMovement::Describe(Fields& fields) {
    TinyBehaviourUpdate::Describe(fields);
    fields("_frequency", _frequency);
    fields("_amplitude", _amplitude);
    fields("_offset", _offset);
    fields("_axis", _axis);
    fields("_applyOrigin", _applyOrigin);
}

void WaveMovement::Start() {
    _origin = transform()->localPosition();
}

void WaveMovement::UpdateSelf(float dt) {
    _time += dt;
    // `_offset` is a phase in radians, which lets several objects bob out of step. The position is
    // computed from total time and not added to the last one, so errors do not build up in it.
    const Vector3 wave = _axis * _amplitude * std::sin(_offset + _time * _frequency);
    transform()->SetLocalPosition(_applyOrigin ? _origin + wave : wave);
}

}
