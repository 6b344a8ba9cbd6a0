/*
 * Turns the controller's down, drag and up signals into calls on the agents. A press places the
 * on-screen joysticks, starts the agents and sends a first direction; a drag sends directions
 * again; a release stops them. What an agent receives depends on the interfaces it implements.
 */
#include "KorvaltCore.Game/Presenters/JoystickPresenter.h"

namespace KorvaltCore::Game {

void JoystickPresenter::Inject(Injector& inject) {
    inject(controller);
    inject(agents);
}

void JoystickPresenter::Construct() {
    // Puts the agents in the stopped state before any signal arrives, so JoystickStopUsing has to
    // work without a start before it.
    StopUsing();
    controller->onDown.On(this, &JoystickPresenter::StartUsing);
    controller->onDrag.On(this, &JoystickPresenter::UpdateDirections);
    controller->onUp.On(this, &JoystickPresenter::StopUsing);
}

void JoystickPresenter::StartUsing() {
    for (const auto& agent : agents) {
        if (auto* onScreen = dynamic_cast<IJoystickScreenAgent*>(agent.get())) {
            onScreen->UpdateJoystickPosition(controller->downPosition());
        }
        agent->JoystickStartUsing();
        if (!controller->down()) {
            return; // setting off has made someone take the joystick away
        }
    }
    UpdateDirections();
}

void JoystickPresenter::StopUsing() {
    for (const auto& agent : agents) {
        agent->JoystickStopUsing();
    }
}

void JoystickPresenter::UpdateDirections() {
    for (IJoystickAgent* agent : agents) {
        // The first matching interface wins, so an agent that implements several of these gets one
        // kind of direction from this chain.
        if (auto* onScreen = dynamic_cast<IJoystickScreenAgent*>(agent)) {
            onScreen->UpdateJoystickDirection(controller->screenDirection());
        } else if (auto* inWorld = dynamic_cast<IJoystickWorldAgent*>(agent)) {
            inWorld->UpdateJoystickDirection(controller->worldDirection());
        } else if (auto* fixed = dynamic_cast<IFixedJoystickScreenAgent*>(agent)) {
            UpdateFixedJoystick(*fixed);
        }
    }
}

void JoystickPresenter::UpdateFixedJoystick(IFixedJoystickScreenAgent& joystick) {
    // Tests the down position, the same point that StartUsing gives to on-screen joysticks, so a
    // press elsewhere neither moves this joystick nor steers its agents.
    if (!joystick.IsPointerInside(controller->downPosition())) {
        return;
    }
    joystick.UpdateJoystickDirection(controller->screenDirection());
    // One fixed joystick steers every world agent that shares its id, and leaves those with
    // another id alone.
    for (IJoystickAgent* agent : agents) {
        if (auto* steered = dynamic_cast<IFixedJoystickWorldAgent*>(agent); steered && steered->id() == joystick.id()) {
            steered->UpdateJoystickDirection(controller->worldDirection());
        }
    }
}

}
