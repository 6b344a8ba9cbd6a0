#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "Navigation/PathAgent.h"
#include "Physics/Rigidbody.h"

namespace GameCore::GameScene {

/// Gives a visitor a shove forward when its agent has been trying to walk but has stayed on the spot.
class VisitorStuckForcePush final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;
    /// Along its forward direction, by a velocity change of `_force`.
    void Push();

    float _force = 10;        // velocity change, units a second
    float _stuckDuration = 1; // seconds
    float _stuckDistance = 0.05f;

    CachedComponent<PathAgent> _agentCached{this};
    CachedComponent<Rigidbody> _rigidbodyCached{this};
    /// Where it last stood after moving far enough.
    Vector3 _prevPosition;
    float _duration = 0; // seconds without moving far enough
};

}
