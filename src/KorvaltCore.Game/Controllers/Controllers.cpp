/*
 * Supplies the injection of the common service bases and the switching by state, where a service
 * keeps two lists of state names for others to query, and an accepted switch updates the flag and
 * its counter before calling the subclass's hook.
 */
#include "KorvaltCore.Game/Controllers/Controllers.h"

#include "KorvaltCore.Game/LevelSystem/Level.h"

namespace KorvaltCore::Game {

namespace {

bool Contains(const std::vector<std::string>& states, std::string_view state) {
    return std::ranges::find(states, state) != states.end();
}

// A name already in the list is logged and skipped, so a state is held once. Names are copied, so
// the views need to live only for the call.
void AddStates(std::vector<std::string>& list, const std::vector<std::string_view>& states) {
    for (const std::string_view state : states) {
        if (Contains(list, state)) {
            Log::Warning("Already has state {}", state);
        } else {
            list.emplace_back(state);
        }
    }
}

}

void ControllerInternal::Inject(Injector& inject) {
    InSceneController::Inject(inject);
    inject(level);
}

bool ControllerSwitchableByState::HasActivationState(std::string_view state) const {
    return Contains(_activationStates, state);
}

bool ControllerSwitchableByState::HasDeactivationState(std::string_view state) const {
    return Contains(_deactivationStates, state);
}

void ControllerSwitchableByState::AddActivationStates(const std::vector<std::string_view>& states) {
    AddStates(_activationStates, states);
}

void ControllerSwitchableByState::AddDeactivationStates(const std::vector<std::string_view>& states) {
    AddStates(_deactivationStates, states);
}

void ControllerSwitchableByState::Activate() {
    if (denyMultipleCall && _isActive) {
        return;
    }
    // Set before the hook, so an override already sees the new state. With `denyMultipleCall` off,
    // a repeated call is counted and runs the hook again.
    _isActive = true;
    ++_activateCount;
    ActivateInternal();
}

void ControllerSwitchableByState::Deactivate() {
    if (denyMultipleCall && !_isActive) {
        return;
    }
    _isActive = false;
    ++_deactivateCount;
    DeactivateInternal();
}

// The switchable base injects neither of these, so both are asked for here.
void ControllerInternalSwitchableByState::Inject(Injector& inject) {
    inject(level);
    inject(hub);
}

}
