/*
 * Filters the state machine's Switch signal down to one state id, as a signal for code and as an
 * authored event for components.
 */
#include "KorvaltCore.Game/States/StateListener.h"

#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/States/StateMachine.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(StateListenerMB);

void StateListener::EnableListen(bool value) {
    hub->Get<KCSgnl::StateMachineSignals::Switch>().On(value, {this, &StateListener::OnSwitch}, /*single*/ true);
}

void StateListener::OnSwitch(const State* state) {
    // Dispatches on every switch, so false also arrives when one other state follows another.
    onStateSet.Dispatch(state->id() == stateId);
}

void StateListenerMB::Describe(Fields& fields) {
    fields("stateId", stateId);
    fields("onStateSet", onStateSet);
}

void StateListenerMB::Construct() {
    // The handler is attached before listening starts, so no switch is lost between.
    _listener.emplace(hub, stateId).onStateSet.On(this, [this](bool isSet) {
        if (isSet) {
            onStateSet.Invoke();
        }
    });
    // Catches up with an OnEnable that came before the listener existed, which Listen ignored.
    Listen(enabled());
}

void StateListenerMB::Listen(bool value) {
    if (_listener) {
        _listener->EnableListen(value);
    }
}

}
