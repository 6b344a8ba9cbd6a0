#pragma once

#include "KorvaltCore.Game/API/ISwitchableByState.h"

namespace KorvaltCore::Game {

class Level;

/// The root of the services: a plain class that its container makes, injects and then constructs.
class CoreController : public Service {};

/// A service with the signal hub of the container it lives in.
class InSceneController : public CoreController {
public:
    void Inject(Injector& inject) override { inject(hub); }

    Ref<SignalHub> hub;
};

/// The usual base of a scene's services: it also knows the running level.
class ControllerInternal : public InSceneController {
public:
    void Inject(Injector& inject) override;

protected:
    Ref<Level> level;
};

/// A service that the scene's states switch on and off. It starts inactive.
class ControllerSwitchableByState : public Implements<CoreController, ISwitchableByState> {
public:
    int priority() const override { return _priority; }
    bool isActive() const override { return _isActive; }
    bool HasActivationState(std::string_view state) const override;
    bool HasDeactivationState(std::string_view state) const override;
    void AddActivationStates(const std::vector<std::string_view>& states) override;
    void AddDeactivationStates(const std::vector<std::string_view>& states) override;
    void Activate() override;
    void Deactivate() override;

    int activateCount() const { return _activateCount; }
    int deactivateCount() const { return _deactivateCount; }

    /// Whether a call that would not change `isActive` is ignored.
    bool denyMultipleCall = true;

protected:
    void SetPriority(int priority) { _priority = priority; }
    virtual void ActivateInternal() {}
    virtual void DeactivateInternal() {}

private:
    std::vector<std::string> _activationStates;
    std::vector<std::string> _deactivationStates;
    int _activateCount = 0;
    int _deactivateCount = 0;
    int _priority = 0;
    bool _isActive = false;
};

/// A switchable service with the hub and the running level.
class ControllerInternalSwitchableByState : public ControllerSwitchableByState {
public:
    void Inject(Injector& inject) override;

protected:
    Ref<Level> level;
    Ref<SignalHub> hub;
};

}
