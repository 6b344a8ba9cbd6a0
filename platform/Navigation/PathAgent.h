#pragma once

#include "Navigation/GridGraph.h"
#include "Scene/Component.h"

/// Walks its object across the grid to a destination, facing the way it goes. It steps round other agents but is never
/// held up by them, so it always arrives; from then on it leaves the transform alone until it is sent somewhere else.
/// It moves the transform itself, so its rigid body is best kinematic.
///
///     agent->maxSpeed = 2;
///     agent->SetDestination(point);
///     co_await Until([&] { return agent->reachedDestination(); });
class PathAgent final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Where it stands, if it has never been sent anywhere.
    Vector3 destination() const;
    void SetDestination(Vector3 destination);
    /// Whether it has come to the destination, or as near to it as it can get. Heights do not count.
    bool reachedDestination() const { return _hasArrived; }

    float maxSpeed = 2;
    bool canMove = true;
    /// While off, it keeps to the way it has, and plans none.
    bool canSearch = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;

    bool IsWayClear(Vector3 position) const;
    void Plan(Vector3 position, Vector3 destination);
    Vector3 Walk(Vector3 position, float seconds);
    /// How hard to steer to the right (1) or the left (-1) of the heading, to get round the others.
    float Avoidance(Vector3 position, Vector3 heading) const;

    float _radius = 0.35f;
    float _acceleration = 12;
    /// How quickly it turns to face its way; higher is quicker.
    float _turnSharpness = 12;
    float _endReachedDistance = 0.15f;

    std::optional<Vector3> _destination;
    bool _hasArrived = false;
    bool _needsPlan = false;
    Ref<GridGraph> _graph;
    int _graphVersion = 0;
    std::vector<Vector3> _corners; // still ahead

    Vector3 _position; // at the end of its last update
    Vector3 _velocity;
    float _speed = 0;
    float _swerve = 0;
};
