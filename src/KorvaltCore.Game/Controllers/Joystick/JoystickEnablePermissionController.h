#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Misc/ActionPermissionAuditor.h"

namespace KorvaltCore::Game {

class JoystickController;

/// Keeps the joystick off for as long as anyone wants it off.
class JoystickEnablePermissionController final : public ControllerInternal {
public:
    /// Each call needs an `Enable` of its own.
    void Disable(BlockerKey id);
    void Enable(const BlockerKey& id);
    /// Blocks that were set before there was a joystick hold for it too.
    void AddController(JoystickController* controller);

private:
    void Apply();

    ActionPermissionAuditor _enablePermissionAuditor;
    Ref<JoystickController> _controller;
};

}
