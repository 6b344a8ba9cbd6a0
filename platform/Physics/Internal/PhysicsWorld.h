#pragma once

#include "Physics/Internal/ContactTracker.h"
#include "Physics/Internal/Solver.h"

#include <span>

class DynamicBody;

/// Whether an object is scaled to nothing.
bool IsCollapsed(const Transform& transform);

/// The app's colliders and bodies. All colliders are in one tree, for queries and triggers; the solver gets only the
/// solid ones. A collider is looked at again only after it has changed, and the solver runs only while a body is awake.
class PhysicsWorld final : public Object {
public:
    static PhysicsWorld& Get();
    PhysicsWorld();

    ColliderProxy* Add(Collider& collider);
    void Remove(ColliderProxy& proxy);
    void MarkStale(ColliderProxy& proxy);
    void Add(DynamicBody& body) { _bodies.push_back(&body); }
    void Remove(DynamicBody& body) { std::erase(_bodies, &body); }
    void WakeBodiesNear(const Bounds& bounds, Layer layer);

    /// Brings the stale proxies in line with their colliders.
    void Refresh();
    /// The proxies whose bounds meet these, by id. Good until the next query.
    std::span<ColliderProxy* const> Near(const Bounds& bounds);
    /// The gaps between a body's convex collider and the obstacles within reach of it. Good until the next query.
    std::span<const Geometry::Gap> GapsToObstacles(const ColliderProxy& proxy, float reach);

    Solver& solver() { return _solver; }
    /// How often a collider has been looked at again, and how often the solver has run, for checks of idle cost.
    std::int64_t workDone() const { return _workDone; }
    /// How many collision shapes have been made, for checks of what a change of size costs.
    std::int64_t shapesMade() const { return _shapesMade; }

private:
    void ShowSolverPoses();
    void Step();
    void ShowPosesBetweenSteps();

    void Refresh(ColliderProxy& proxy);
    static ColliderProxy::Role RoleOf(const ColliderProxy& proxy);
    void JoinSolver(ColliderProxy& proxy);
    void LeaveSolver(ColliderProxy& proxy);
    void FindTriggerPairs();
    void FindCollisionPairs();

    std::map<std::uint64_t, ColliderProxy> _proxies;
    Solver _solver;
    btDbvt _tree;
    std::vector<DynamicBody*> _bodies;
    std::vector<ColliderProxy*> _stale;
    std::vector<ColliderProxy*> _moved; // since the last step
    ContactTracker _triggers{ContactTracker::Kind::Triggers};
    ContactTracker _collisions{ContactTracker::Kind::Collisions};
    std::uint64_t _lastId = 0;
    std::int64_t _workDone = 0;
    std::int64_t _shapesMade = 0;

    std::vector<ColliderProxy*> _near;
    std::vector<Geometry::Gap> _gaps;
    btNodeStack _searchStack;
};
