#include "GameCore.GameScene/LevelItems/VisitorStuckForcePush.h"

#include "Core/Time.h"
#include "Navigation/Pathfinder.h"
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
            Push();
            _duration = 0;
        }
    } else {
        _prevPosition = position;
        _duration = 0;
    }
}

void VisitorStuckForcePush::Push() {
    const Vector3 push = transform()->forward() * _force;
    Rigidbody* body = _rigidbodyCached.value();
    if (body && !body->isKinematic()) {
        body->AddForce(push, ForceMode::VelocityChange);
        return;
    }
    // The agent walks a kinematic visitor itself, and physics moves nothing that is kinematic: the visitor takes the
    // step that the push would carry it in one physics step, where the floor lets it.
    const Vector3 from = transform()->position();
    const Vector3 to = from + push * Time::fixedDeltaTime();
    const Pathfinder* pathfinder = Pathfinder::active();
    const GridGraph* graph = pathfinder ? pathfinder->GraphFor(from, to) : nullptr;
    if (!graph || graph->IsClear(from, to)) {
        transform()->SetPosition(to);
    }
}

}
