/*
 * Adding a blocker, removing one and handing in a joystick all end in Apply, which works out the
 * enabled state afresh from the blockers instead of toggling it, and does nothing until there is a
 * joystick.
 */
#include "KorvaltCore.Game/Controllers/Joystick/JoystickEnablePermissionController.h"

#include "KorvaltCore.Game/Controllers/Joystick/JoystickController.h"

namespace KorvaltCore::Game {

void JoystickEnablePermissionController::Disable(BlockerKey id) {
    _enablePermissionAuditor.Add(std::move(id));
    Apply();
}

void JoystickEnablePermissionController::Enable(const BlockerKey& id) {
    _enablePermissionAuditor.Remove(id);
    Apply();
}

void JoystickEnablePermissionController::AddController(JoystickController* controller) {
    _controller = controller;
    Apply();
}

void JoystickEnablePermissionController::Apply() {
    if (_controller) {
        _controller->SetEnabled(!_enablePermissionAuditor.hasBlockers());
    }
}

}
