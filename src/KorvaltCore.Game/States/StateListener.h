#pragma once

#include "KorvaltCore.Game/Module.h"
#include "Scene/AuthoredEvent.h"

namespace KorvaltCore::Game {

class State;

/// Turns every state switch into a yes or no for one state id.
class StateListener final : public Object {
public:
    StateListener(SignalHub* hub, std::string_view stateId) : hub(hub), stateId(stateId) {}

    void EnableListen(bool value);

    const Ref<SignalHub> hub;
    const std::string stateId;
    TheSignalBool onStateSet;

private:
    void OnSwitch(const State* state);
};

/// Runs authored reactions when its state is entered. Switches that happen while it is disabled are missed.
class StateListenerMB final : public Component, public Injectable {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override { inject(hub); }
    void Construct() override;

    std::string stateId;
    AuthoredEvent onStateSet;

private:
    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }
    void Listen(bool value);

    Ref<SignalHub> hub;

    std::optional<StateListener> _listener;
};

}
