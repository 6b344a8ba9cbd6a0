/*
 * Moves between states by their type and announces each change on the signal hub. A failed request
 * is logged and leaves the current state as it was.
 */
#include "KorvaltCore.Game/States/StateMachine.h"

#include "KorvaltCore.Game/Misc/KCSgnl.h"

namespace KorvaltCore::Game {

void StateMachineBase::Initialize() {
    // Needs at least one state, since front() on an empty list is undefined.
    const State& first = *states.front();
    SetState(typeid(first));
}

void StateMachineBase::SetState(const std::type_info& stateType) {
    // Compares dynamic types exactly, so a derived state doesn't match its base.
    const auto found = std::ranges::find_if(
        states, [&](const State& state) { return typeid(state) == stateType; }, &std::unique_ptr<State>::operator*);
    if (found == states.end()) {
        ::Log::Error("Couldn't find a state");
        return;
    }
    State* next = found->get();
    if (_state == next) {
        ::Log::Error("State {} is already set.", next->id());
        return;
    }
    // Set before the dispatch, so a listener that requests another state compares against the new
    // one.
    _state = next;
    Log(fmt::format("Set state: <b>{}</b>", next->id()));
    hub->Get<KCSgnl::StateMachineSignals::Switch>().Dispatch(next);
}

void StateMachineBase::Log(std::string_view message) const {
    ::Log::Info("[State Machine] {}", message);
}

}
