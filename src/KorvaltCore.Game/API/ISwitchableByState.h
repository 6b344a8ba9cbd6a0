#pragma once

#include "KorvaltCore.Game/Module.h"

namespace KorvaltCore::Game {

/// Something that the scene's state handler turns on and off by state id.
class ISwitchableByState : public Interface {
public:
    virtual int priority() const = 0;
    virtual bool isActive() const = 0;
    virtual bool HasActivationState(std::string_view state) const = 0;
    virtual bool HasDeactivationState(std::string_view state) const = 0;
    virtual void AddActivationStates(const std::vector<std::string_view>& states) = 0;
    virtual void AddDeactivationStates(const std::vector<std::string_view>& states) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}
