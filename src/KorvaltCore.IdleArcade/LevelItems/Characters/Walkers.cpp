/*
 * Moves a character once per physics step from its input, with gravity and jumps. Each step probes
 * the ground, turns towards the input, updates the vertical speed and hands the mover one combined
 * velocity. Subclasses only choose the axes along which the input is read. The grounded flag and
 * the last velocity carry over to the next step, so the order within a step matters.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Characters/Walkers.h"

#include "Core/Nlerp.h"
#include "Core/Time.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(ScreenJoystickCharacterInput);
CONTENT_TYPE(MainCharacterSimpleWalkerController);
CONTENT_TYPE(VisitorCharacterSimpleWalkerController);

void ScreenJoystickCharacterInput::Describe(Fields& fields) {
    CharacterInput::Describe(fields);
    fields("deadZoneThreshold", deadZoneThreshold);
}

void IASimpleWalkerController::Describe(Fields& fields) {
    CharacterController::Describe(fields);
    fields("movementSpeed", movementSpeed);
    fields("rotationSpeed", rotationSpeed);
    fields("jumpSpeed", jumpSpeed);
    fields("gravity", gravity);
}

void IASimpleWalkerController::Start() {
    _mover = GetComponent<Mover>();
    _characterInput = GetComponent<CharacterInput>();
}

void IASimpleWalkerController::FixedUpdate() {
    _mover->CheckForGround();
    // The flag still holds the last step's answer here, so landing is noticed once, and listeners
    // get the velocity from before the fall is stopped.
    if (!_isGrounded && _mover->IsGrounded()) {
        OnGroundContactRegained(_lastVelocity);
    }
    _isGrounded = _mover->IsGrounded();

    // Full input on both axes has length 1.41 and is cut to 1, so diagonals are no faster; half
    // input stays half speed. Without an input component the character stands, but gravity still
    // acts.
    const Vector3 direction =
        _characterInput ? Math::ClampLength(CalculateMovementDirectionInternal(), 1) : Vectors::Zero;
    if (direction != Vectors::Zero) {
        // A share of the remaining turn: full input, a 0.02 s step and speed 10 give 0.2, and
        // weaker input turns more slowly.
        const float turn = glm::length(direction) * Time::deltaTime() * rotationSpeed;
        transform()->SetRotation(Math::Nlerp(transform()->rotation(), Math::LookRotation(direction), turn));
    }

    // Ground contact wipes out falling speed but keeps upward speed, so a jump survives if the
    // mover still reports ground on the next step.
    _currentVerticalSpeed =
        _isGrounded ? std::max(0.0f, _currentVerticalSpeed) : _currentVerticalSpeed - gravity * Time::deltaTime();
    if (_characterInput && _isGrounded && _characterInput->IsJumpKeyPressed()) {
        OnJumpStart();
        // Cleared at once, so that the sensor range set below already treats the character as
        // airborne.
        _isGrounded = false;
        _currentVerticalSpeed = jumpSpeed;
    }

    _lastVelocity = direction * movementSpeed + transform()->up() * _currentVerticalSpeed;
    _mover->SetExtendSensorRange(_isGrounded);
    _mover->SetVelocity(_lastVelocity);
}

Vector3 IASimpleWalkerController::InputAlong(Vector3 right, Vector3 forward) const {
    return right * _characterInput->GetHorizontalMovementInput() +
           forward * _characterInput->GetVerticalMovementInput();
}

Vector3 MainCharacterSimpleWalkerController::CalculateMovementDirectionInternal() const {
    if (!mainCamera) {
        return {};
    }
    const auto onGround = [this](Vector3 axis) {
        // A camera tilted down has a shortened forward axis on the ground; normalizing keeps the
        // tilt from slowing the character.
        return Math::Normalized(Math::ProjectOnPlane(axis, transform()->up()));
    };
    return InputAlong(onGround(mainCamera->transform()->right()), onGround(mainCamera->transform()->forward()));
}

Vector3 VisitorCharacterSimpleWalkerController::CalculateMovementDirectionInternal() const {
    // These axes turn with the character, so held sideways input keeps it turning.
    return InputAlong(transform()->right(), transform()->forward());
}

}
