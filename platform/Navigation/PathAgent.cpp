/*
 * Walks an object along the corners of a way over a `GridGraph`. `SetDestination` only asks for a
 * way; `Update` drops one that no longer holds, plans if needed, then takes one step. The enabled
 * agents share a `Crowd`, which rations their searches and lets each see the position and velocity
 * that the others last stored. While `_corners` is empty, the transform is left alone.
 */
#include "Navigation/PathAgent.h"

#include "Core/App.h"
#include "Core/Fields.h"
#include "Core/Time.h"
#include "Navigation/Pathfinder.h"
#include "Scene/Transform.h"

CONTENT_TYPE(PathAgent);

namespace {

constexpr int PlansPerFrame = 3;
/// Being moved further than this by someone else calls for a new way.
constexpr float TeleportDistance = 0.5f;
/// How far ahead an agent looks for others, and the room that it tries to leave them.
constexpr float LookAheadSeconds = 1.2f;
constexpr float PersonalSpace = 0.15f;
/// The most sideways steps for each step ahead. It is finite, so every step is progress.
constexpr float MaxSwerve = 1.4f;
constexpr float SwerveSharpness = 10;
/// Someone closer than this to the line ahead is dead ahead, and is passed on the right.
constexpr float DeadAhead = 0.02f;
/// Within this distance of a corner, swerving gives way to reaching it.
constexpr float HomingDistance = 0.6f;
constexpr float ClimbSpeed = 2;

Vector3 Flat(Vector3 vector) {
    return {vector.x, 0, vector.z};
}
Vector3 RightOf(Vector3 heading) {
    return {heading.z, 0, -heading.x};
}
// The share of a gap to close in this time, whatever the frame rate: at sharpness 10, one step of
// 0.02 s closes 18%, and so do two of 0.01 s.
float Easing(float sharpness, float seconds) {
    return 1 - std::exp(-sharpness * seconds);
}

/// The enabled agents, and their shared allowance of searches.
struct Crowd {
    std::vector<const PathAgent*> agents;
    std::int64_t frame = 0;
    int plansMade = 0;

    // The first to ask in a new frame resets the count. Three calls in a frame get true; the rest
    // must ask again later.
    bool TakeTurnToPlan() {
        if (std::exchange(frame, Time::frameCount()) != Time::frameCount()) {
            plansMade = 0;
        }
        return plansMade++ < PlansPerFrame;
    }
};

}

void PathAgent::Describe(Fields& fields) {
    fields("maxSpeed", maxSpeed);
    fields("canMove", canMove);
    fields("canSearch", canSearch);
    fields("radius", _radius);
    fields("acceleration", _acceleration);
    fields("turnSharpness", _turnSharpness);
    fields("endReachedDistance", _endReachedDistance);
    fields.Require(_radius > 0 && _acceleration > 0 && _endReachedDistance > 0,
                   "radius, acceleration and endReachedDistance must be above 0");
}

Vector3 PathAgent::destination() const {
    return _destination.value_or(transform()->position());
}

void PathAgent::SetDestination(Vector3 destination) {
    // Repeating an order on the way keeps the corners. After arrival the same point is judged
    // afresh, as the object may have been moved since.
    if (_destination == destination && !_hasArrived) {
        return;
    }
    _destination = destination;
    _corners.clear();
    _hasArrived = glm::length(Flat(destination - transform()->position())) <= _endReachedDistance;
    _needsPlan = !_hasArrived;
}

void PathAgent::OnEnable() {
    _position = transform()->position();
    _corners.clear();
    _needsPlan = _destination && !_hasArrived;
    App::Get<Crowd>().agents.push_back(this);
}

void PathAgent::OnDisable() {
    std::erase(App::Get<Crowd>().agents, this);
}

void PathAgent::Update() {
    const float seconds = Time::deltaTime();
    Vector3 position = transform()->position();
    if (!_corners.empty()) {
        const bool wasMoved = !_graph || glm::length(Flat(position - _position)) > TeleportDistance;
        const bool wasRescanned = _graph && std::exchange(_graphVersion, _graph->version()) != _graph->version();
        _needsPlan |= wasMoved || wasRescanned;
        // After a rescan the old way serves while it is still clear, until a turn to plan comes
        // up. After a teleport it starts in the wrong place, so it goes at once.
        if (wasMoved || (wasRescanned && !IsWayClear(position))) {
            _corners.clear();
        }
    }
    if (_needsPlan && canSearch && _destination) {
        Plan(position, *_destination);
    }

    _velocity = Vectors::Zero;
    if (!canMove || _corners.empty()) {
        _speed = Math::MoveTowards(_speed, 0, _acceleration * seconds);
    } else if (seconds > 0) {
        const Vector3 next = Walk(position, seconds);
        _velocity = Flat(next - position) / seconds;
        Quaternion facing = transform()->rotation();
        if (_velocity != Vectors::Zero) {
            facing = Math::Slerp(facing, Math::LookRotation(_velocity), Easing(_turnSharpness, seconds));
        }
        transform()->SetPositionAndRotation(next, facing);
        position = next;
    }
    _position = position;
}

bool PathAgent::IsWayClear(Vector3 position) const {
    // `exchange` hands out the end of the last leg and stores the end of this one, so the legs
    // join up from the position to the last corner.
    return std::ranges::all_of(
        _corners, [&](Vector3 corner) { return _graph->IsClear(std::exchange(position, corner), corner); });
}

void PathAgent::Plan(Vector3 position, Vector3 destination) {
    const Pathfinder* pathfinder = Pathfinder::active();
    GridGraph* graph = pathfinder ? pathfinder->GraphFor(position, destination) : nullptr;
    // The grid is checked first, so that an agent without one uses up no turn. `_needsPlan` stays
    // set, and the next update tries again.
    if (!graph || !App::Get<Crowd>().TakeTurnToPlan()) {
        return;
    }
    _graph = graph;
    _graphVersion = graph->version();
    graph->FindPath(position, destination, _corners);
    _needsPlan = false;
    // Having nowhere to go counts as arrived, and so does a way whose end is already within reach.
    _hasArrived = _corners.empty() || glm::length(Flat(_corners.back() - position)) <= _endReachedDistance;
    if (_hasArrived) {
        _corners.clear();
    }
}

Vector3 PathAgent::Walk(Vector3 position, float seconds) {
    if (_corners.size() > 1 && _graph->IsClear(position, _corners[1])) {
        _corners.erase(_corners.begin());
    }
    const Vector3 corner(_corners.front().x, position.y, _corners.front().z);
    const float distance = glm::distance(position, corner);
    const Vector3 heading = Math::Normalized(corner - position);
    _speed = Math::MoveTowards(_speed, maxSpeed, _acceleration * seconds);
    // `Avoidance` reads `_speed` and the last corner, so it must run after the speed is set and
    // while corners remain.
    _swerve = Math::Lerp(_swerve, Avoidance(position, heading), Easing(SwerveSharpness, seconds));
    const float stride = _speed * seconds;

    Vector3 next = Math::MoveTowards(position, corner, stride);
    if (distance <= stride) {
        _corners.erase(_corners.begin());
    } else if (std::abs(_swerve) > DeadAhead && distance > 2 * stride) {
        // A full swerve, 0.6 or more from the corner, gives 1.4; once normalized, the step still
        // gains 1 / sqrt(1 + 1.4 * 1.4) = 58% of the stride ahead. At a distance of 0.3 the
        // sideways part is halved to 0.7.
        const float sideways = _swerve * MaxSwerve * Math::Clamp01(distance / HomingDistance);
        const Vector3 aside = position + Math::Normalized(heading + RightOf(heading) * sideways) * stride;
        if (_graph->IsClear(position, aside) && _graph->IsClear(aside, corner)) {
            next = aside;
        }
    }
    if (const auto ground = _graph->GroundAt(next)) {
        next.y = Math::MoveTowards(next.y, *ground, ClimbSpeed * seconds);
    }
    if (_corners.empty() ||
        (_corners.size() == 1 && glm::length(Flat(_corners.front() - next)) <= _endReachedDistance)) {
        _corners.clear();
        _hasArrived = true;
        _needsPlan = false;
    }
    return next;
}

float PathAgent::Avoidance(Vector3 position, Vector3 heading) const {
    const float wayLeft = glm::length(Flat(_corners.back() - position));
    float steering = 0;
    // `agents` is in the order of enabling, so the others are older until the loop meets this
    // agent. Of two agents just one sees the other as older, which settles a tie.
    bool isOlder = true;
    for (const PathAgent* other : App::Get<Crowd>().agents) {
        if (other == this) {
            isOlder = false;
            continue;
        }
        const Vector3 offset = Flat(other->_position - position);
        const float room = _radius + other->_radius + PersonalSpace;
        const float ahead = glm::dot(offset, heading);
        // Two who walk towards each other close at up to twice `maxSpeed`. With the default values
        // the limit is 0.85 + 2 * 2 * 1.2 = 5.65.
        if (ahead < -_radius || ahead > std::min(wayLeft, room + 2 * maxSpeed * LookAheadSeconds)) {
            continue;
        }
        // Where the other will be, seen from here, at the moment when the two are closest.
        const Vector3 closing = heading * _speed - other->_velocity;
        const float closingSqr = Math::SqrLength(closing);
        const float when =
            closingSqr > 0 ? Math::Clamp(glm::dot(offset, closing) / closingSqr, 0, LookAheadSeconds) : 0;
        const Vector3 miss = offset - closing * when;
        if (const float overlap = 1 - glm::length(miss) / room; overlap > 0) {
            // Two who walk the same way on the very same line must choose different sides.
            const bool yieldsLeft = isOlder && glm::dot(other->_velocity, heading) > 0;
            const float side = glm::dot(miss, RightOf(heading));
            const bool goesLeft = std::abs(side) > DeadAhead ? side > 0 : yieldsLeft;
            // If someone 2 ahead comes straight on and both walk at speed 2, they meet after 2 / 4
            // = 0.5 s with overlap 1. That gives 2 * (1 - 0.5 / 1.2) = 1.17, clamped to 1, and
            // each goes to its own right.
            steering += (goesLeft ? -2.0f : 2.0f) * overlap * (1 - when / LookAheadSeconds);
        }
    }
    return Math::Clamp(steering, -1, 1);
}
