#include "GameCore.GameScene/LevelItems/VisitorStuckForcePush.h"

#include "Core/Time.h"
#include "Scene/Transform.h"

namespace GameCore::GameScene {

CONTENT_TYPE(VisitorStuckForcePush);

void VisitorStuckForcePush::Describe(Fields& fields) {
    fields("_force", _force);
    fields("_stuckDuration", _stuckDuration);
    fields("_stuckDistance", _stuckDistance);
}

void VisitorStuckForcePush::Update() {
    const Ref agent = _agentCached.value();
    if (!agent->canMove || agent->reachedDestination()) {
        return;
    }
    const Vector3 position = transform()->position();
    if (glm::distance(position, _prevPosition) < _stuckDistance) {
        _duration += Time::deltaTime();
        if (_duration >= _stuckDuration) {
            Ref(_rigidbodyCached.value())->AddForce(transform()->forward() * _force, ForceMode::VelocityChange);
            _duration = 0;
        }
    } else {
        _prevPosition = position;
        _duration = 0;
    }
}

}
