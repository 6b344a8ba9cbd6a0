#pragma once

#include "Core/Math.h"
#include "Injection/Implements.h"

#include <string>

namespace KorvaltCore::Game {

/// Something that the joystick drives. The presenter finds every one that is bound in its container.
class IJoystickAgent : public Interface {
public:
    virtual void JoystickStartUsing() = 0;
    virtual void JoystickStopUsing() = 0;
};

/// A joystick drawn where the finger is.
class IJoystickScreenAgent : public Implements<IJoystickAgent> {
public:
    /// Of the base, in screen pixels.
    virtual void UpdateJoystickPosition(Vector2 position) = 0;
    virtual void UpdateJoystickDirection(Vector2 direction) = 0;
};

/// Something that is steered in the world.
class IJoystickWorldAgent : public Implements<IJoystickAgent> {
public:
    virtual void UpdateJoystickDirection(Vector3 direction) = 0;
};

/// A joystick drawn at a fixed place, which takes only the presses inside its own area.
class IFixedJoystickScreenAgent : public Implements<IJoystickAgent> {
public:
    virtual const std::string& id() const = 0;
    virtual bool IsPointerInside(Vector2 position) const = 0;
    virtual void UpdateJoystickDirection(Vector2 direction) = 0;
};

/// Something that is steered by the fixed joystick of the same id.
class IFixedJoystickWorldAgent : public Implements<IJoystickAgent> {
public:
    virtual const std::string& id() const = 0;
    virtual void UpdateJoystickDirection(Vector3 direction) = 0;
};

}
