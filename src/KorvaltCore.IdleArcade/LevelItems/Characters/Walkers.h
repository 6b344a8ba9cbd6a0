/*
 * Declares the input and the controllers that walk characters. An input turns a joystick direction
 * into two axis values, the shared controller makes a velocity of them each physics step, and its
 * subclasses decide whether the axes belong to the camera or to the character. The mover and the
 * input are looked up on the controller's own object.
 */
#pragma once

#include "KorvaltCore.IdleArcade/Module.h"
#include "Physics/CharacterMotor.h"
#include "Physics/Mover.h"
#include "Rendering/Camera.h"

namespace KorvaltCore::IdleArcade {

/// Feeds a walker from the on-screen joystick.
class ScreenJoystickCharacterInput final : public CharacterInput {
public:
    void Describe(Fields& fields) override;

    // Stays in force until the next call, so the caller must pass zero to stop the walk. Only x
    // and z are read.
    void SetJoystickDirection(Vector3 direction) { _direction = direction; }

    float GetHorizontalMovementInput() const override { return OutsideDeadZone(_direction.x); }
    float GetVerticalMovementInput() const override { return OutsideDeadZone(_direction.z); }
    bool IsJumpKeyPressed() const override { return false; }

    float deadZoneThreshold = 0.2f;

private:
    // Each axis is judged alone and is not rescaled: at a threshold of 0.2, 0.15 gives 0 while 0.2
    // passes unchanged, so (0.15, 0.9) walks straight ahead.
    float OutsideDeadZone(float input) const { return std::abs(input) < deadZoneThreshold ? 0 : input; }

    Vector3 _direction;
};

/// Walks its object's mover where the input points, turning to face the way, under gravity.
class IASimpleWalkerController : public CharacterController {
public:
    void Describe(Fields& fields) override;

    Vector3 GetVelocity() const override { return _lastVelocity; }
    // The same vector as `GetVelocity`, vertical part included.
    Vector3 GetMovementVelocity() const override { return _lastVelocity; }
    bool IsGrounded() const override { return _isGrounded; }

    float movementSpeed = 7;
    float rotationSpeed = 10;
    float jumpSpeed = 10;
    float gravity = 10;

protected:
    // Called only when there is an input component. A result longer than 1 is shortened, and zero
    // means no move and no turn.
    virtual Vector3 CalculateMovementDirectionInternal() const = 0;
    Vector3 InputAlong(Vector3 right, Vector3 forward) const;

private:
    void Start() override;
    void FixedUpdate() override;
    void OnJumpStart() { onJump.Invoke(_lastVelocity); }
    void OnGroundContactRegained(Vector3 velocity) { onLand.Invoke(velocity); }

    // Required: each physics step uses it unchecked, whereas the input below may be absent.
    Ref<Mover> _mover;
    Ref<CharacterInput> _characterInput;
    Vector3 _lastVelocity;
    // Along the character's up axis; negative while falling.
    float _currentVerticalSpeed = 0;
    bool _isGrounded = false;
};

/// Takes the input relative to the camera's view.
class MainCharacterSimpleWalkerController final : public IASimpleWalkerController, public Injectable {
public:
    void Inject(Injector& inject) override { inject(mainCamera); }

    Ref<Camera> mainCamera;

private:
    Vector3 CalculateMovementDirectionInternal() const override;
};

/// Takes the input relative to the character itself.
class VisitorCharacterSimpleWalkerController final : public IASimpleWalkerController {
    Vector3 CalculateMovementDirectionInternal() const override;
};

}
