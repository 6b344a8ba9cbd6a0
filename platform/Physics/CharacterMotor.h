#pragma once

#include "Core/Event.h"
#include "Core/Math.h"
#include "Scene/Component.h"

/// Where a character is asked to go. A walker reads the one on its object.
class CharacterInput : public Component {
public:
    /// From -1 to 1.
    virtual float GetHorizontalMovementInput() const = 0;
    virtual float GetVerticalMovementInput() const = 0;
    virtual bool IsJumpKeyPressed() const = 0;
};

/// The base of a walker: in each physics step it turns a `CharacterInput` into a velocity for the `Mover`.
///
///     class Walker final : public CharacterController {
///         void FixedUpdate() override { _mover->CheckForGround(); ...; _mover->SetVelocity(_velocity); }
///     };
class CharacterController : public Component {
public:
    virtual Vector3 GetVelocity() const = 0;
    /// The part of the velocity that the character makes itself.
    virtual Vector3 GetMovementVelocity() const = 0;
    virtual bool IsGrounded() const = 0;

    /// Both carry the velocity at that moment.
    Event<Vector3> onJump;
    Event<Vector3> onLand;
};
