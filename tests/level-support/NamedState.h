#pragma once

#include "KorvaltCore.Game/States/StateMachine.h"

namespace KorvaltCore::Game {

/// A state that is nothing but its id, for a test that moves a state machine by hand.
class NamedState final : public State {
public:
    explicit NamedState(std::string id) : _id(std::move(id)) {}
    std::string_view id() const override { return _id; }

private:
    std::string _id;
};

}
