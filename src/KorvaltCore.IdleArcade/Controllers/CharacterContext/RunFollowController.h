#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "Scene/Component.h"
#include "Scene/Transform.h"

namespace KorvaltCore::IdleArcade {

/// Marks an object that can trail a leader.
class RunFollower final : public Component {};

/// Moves a chain of followers after a leader, in every physics step while it is enabled.
class RunFollowController : public Implements<ControllerInternal, IFixedTickable> {
public:
    void FixedTick() override;

    void AddFollower(RunFollower* follower);
    void RemoveFollower(RunFollower* follower) { std::erase(followers, follower); }

    bool enable = false;
    Ref<Transform> followee;
    std::vector<Ref<RunFollower>> followers;

protected:
    virtual void UpdateInternal(float /*dt*/) {}
};

/// Each follower trails the one before it.
class SnakeRunFollowController final : public RunFollowController {
    void UpdateInternal(float dt) override;
};

}
