#pragma once

#include "KorvaltCore.Game/Module.h"

namespace KorvaltCore::Game {

/// One phase of a scene's play.
class State : public Object {
public:
    virtual std::string_view id() const = 0;
};

/// Holds a fixed list of states, one of them current, and announces every switch on the hub.
class StateMachineBase : public Implements<Service, IInitializable> {
public:
    void Inject(Injector& inject) override { inject(hub); }
    /// Enters the first state.
    void Initialize() override;

    /// Logs an error, and stays, if it has no such state or is in it already.
    void SetState(const std::type_info& stateType);
    template <class T>
    void SetState() {
        SetState(typeid(T));
    }
    State* state() const { return _state; }

protected:
    void Log(std::string_view message) const;

    Ref<SignalHub> hub;
    std::vector<std::unique_ptr<State>> states;

private:
    Ref<State> _state;
};

template <class... States>
class StateMachine : public StateMachineBase {
protected:
    StateMachine() { (states.push_back(std::make_unique<States>()), ...); }
};

}
