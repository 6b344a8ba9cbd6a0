/*
 * Keeps all colliders as proxies in one tree and hands the solid ones to the solver. A change only
 * puts a proxy on the stale list; `Refresh` later renews its shape, pose, bounds and role in one
 * go, before a query or a step reads them. A physics step refreshes, runs the solver if a body is
 * awake, refreshes again, and then gathers the collision and trigger pairs that the two trackers
 * report. Trigger pairs are searched only from the proxies in `_moved`, so colliders at rest cost
 * nothing there.
 */
#include "Physics/Internal/PhysicsWorld.h"

#include "Core/App.h"
#include "Core/Time.h"
#include "Physics/Internal/DynamicBody.h"
#include "Physics/Rigidbody.h"

namespace {

/// A collider may move this far before its place in the tree is looked at again.
constexpr float TreeSlack = 0.25f;
/// Solids that are closer than this touch.
constexpr float TouchDistance = 0.015f;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min()), ToBullet(bounds.max()));
}

Layer LayerOf(const ColliderProxy& proxy) {
    return proxy.collider->sceneObject()->layer;
}

// Two colliders of one body never pair, and neither do two without a body, as both pointers are
// then null. This also stops a proxy from pairing with itself, which a search around its own
// bounds does find.
bool CanTrigger(const ColliderProxy& first, const ColliderProxy& second) {
    return (first.isTrigger || second.isTrigger) && first.body.get() != second.body.get();
}

// A static object's user pointer is its proxy, as set in `Add`. Any other object is taken for a
// `DynamicBody`, whose part the contact's index picks. The casts are unchecked, so whatever joins
// the solver has to keep to this.
const ColliderProxy* ProxyOf(const btCollisionObject& object, int partIndex) {
    return object.isStaticObject() ? static_cast<const ColliderProxy*>(object.getUserPointer())
                                   : static_cast<const DynamicBody*>(object.getUserPointer())->part(partIndex);
}

}

// All three axes have to be tiny: a scale of (1, 0, 1) is flat, but not collapsed.
bool IsCollapsed(const Transform& transform) {
    return glm::all(glm::lessThanEqual(glm::abs(transform.lossyScale()), Vector3(Geometry::MinScale)));
}

PhysicsWorld& PhysicsWorld::Get() {
    return App::Get<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() {
    App& app = App::Current();
    app.On(FramePhase::Input).Add(this, &PhysicsWorld::ShowSolverPoses);
    app.On(FramePhase::Physics).Add(this, &PhysicsWorld::Step);
    app.On(FramePhase::Start).Add(this, &PhysicsWorld::ShowPosesBetweenSteps);
}

// The map never moves its elements, so the solver, the tree and the lists may hold pointers to a
// proxy until `Remove`. Ids only rise, which makes their order the order of adding. The proxy gets
// its shape and its leaf in the next `Refresh`.
ColliderProxy* PhysicsWorld::Add(Collider& collider) {
    ColliderProxy& proxy = _proxies[++_lastId];
    proxy.id = _lastId;
    proxy.collider = &collider;
    proxy.object.setUserPointer(&proxy);
    proxy.object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    proxy.object.forceActivationState(ISLAND_SLEEPING);
    // The solver multiplies the two sides' values, so the body's own decide.
    proxy.object.setFriction(1);
    proxy.object.setRestitution(1);
    MarkStale(proxy);
    return &proxy;
}

void PhysicsWorld::Remove(ColliderProxy& proxy) {
    LeaveSolver(proxy);
    if (proxy.leaf) {
        _tree.remove(proxy.leaf);
    }
    std::erase(_stale, &proxy);
    std::erase(_moved, &proxy);
    // Comes last, because it destroys the proxy that the lines above still use.
    _proxies.erase(proxy.id);
}

// The flag keeps a proxy on the list at most once, so many changes between two refreshes cost one.
void PhysicsWorld::MarkStale(ColliderProxy& proxy) {
    if (!std::exchange(proxy.isStale, true)) {
        _stale.push_back(&proxy);
    }
}

void PhysicsWorld::WakeBodiesNear(const Bounds& bounds, Layer layer) {
    for (DynamicBody* body : _bodies) {
        body->WakeIfNear(bounds, layer);
    }
}

// Nothing that runs inside the loop may mark a proxy as stale, since growing the list would
// invalidate the iteration.
void PhysicsWorld::Refresh() {
    for (ColliderProxy* proxy : _stale) {
        Log::Guard([&] { Refresh(*proxy); });
    }
    _stale.clear();
}

std::span<ColliderProxy* const> PhysicsWorld::Near(const Bounds& bounds) {
    struct Gatherer final : btDbvt::ICollide {
        Gatherer(const Bounds& bounds, std::vector<ColliderProxy*>& found) : bounds(bounds), found(found) {}
        using ICollide::Process;
        void Process(const btDbvtNode* leaf) override {
            // A leaf may be larger than its proxy by the slack, so the exact bounds decide.
            if (auto* proxy = static_cast<ColliderProxy*>(leaf->data); proxy->bounds.Intersects(bounds)) {
                found.push_back(proxy);
            }
        }
        const Bounds& bounds;
        std::vector<ColliderProxy*>& found;
    } gatherer(bounds, _near);

    Refresh();
    _near.clear();
    _tree.collideTVNoStackAlloc(_tree.m_root, VolumeOf(bounds), _searchStack, gatherer);
    // Makes the order independent of how the tree happens to be built.
    std::ranges::sort(_near, {}, &ColliderProxy::id);
    return _near;
}

std::span<const Geometry::Gap> PhysicsWorld::GapsToObstacles(const ColliderProxy& proxy, float reach) {
    Refresh();
    _gaps.clear();
    if (proxy.role != ColliderProxy::Role::BodyPart) {
        return _gaps;
    }
    // `size` is the full width, so adding twice the reach widens the box by the reach on both
    // sides: 0.7 with a reach of 0.1 becomes 0.9.
    for (const ColliderProxy* other : Near({proxy.bounds.center, proxy.bounds.size + 2 * reach})) {
        // Both sides must accept each other's layer; an obstacle without a body leaves the choice
        // to the moving one.
        if (other->role == ColliderProxy::Role::Obstacle && proxy.body->_collidesWith.Contains(LayerOf(*other)) &&
            (!other->body || other->body->_collidesWith.Contains(LayerOf(proxy)))) {
            Geometry::AddGaps(proxy.object, other->object, reach, _gaps);
        }
    }
    return _gaps;
}

void PhysicsWorld::ShowSolverPoses() {
    std::ranges::for_each(_bodies, &DynamicBody::ShowSolverPose);
}

// The second `Refresh` takes in what changed during the solver's run, so that pairs are found at
// the new poses. While all bodies sleep the solver is skipped, but its contacts from the last run
// are still read, so resting pairs go on touching.
void PhysicsWorld::Step() {
    Refresh();
    std::ranges::for_each(_bodies, &DynamicBody::BeforeStep);
    if (std::ranges::any_of(_bodies, &DynamicBody::isAwake)) {
        ++_workDone;
        _solver.Step(Time::deltaTime());
        std::ranges::for_each(_bodies, &DynamicBody::AfterStep);
        Refresh();
    }
    FindCollisionPairs();
    FindTriggerPairs();
    _triggers.Report();
    _collisions.Report();
}

void PhysicsWorld::ShowPosesBetweenSteps() {
    for (DynamicBody* body : _bodies) {
        body->ShowPoseBetweenSteps(Time::fixedStepFraction());
    }
}

void PhysicsWorld::Refresh(ColliderProxy& proxy) {
    ++_workDone;
    proxy.isStale = false;
    const Collider& collider = *proxy.collider;
    const Transform& transform = *collider.transform();
    const ColliderShape form = collider.shape();
    const bool reshaped = !proxy.shape || form != proxy.form;
    const bool isCollapsed = IsCollapsed(transform);
    // An obstacle with a new form joins afresh, whereas a reshaped body part stays in and its body
    // is told through `OnPartChanged`.
    const bool rejoins = proxy.roleChanged || isCollapsed != proxy.isCollapsed ||
                         (reshaped && proxy.role == ColliderProxy::Role::Obstacle);
    // This has to happen while the old body and bounds still stand: `LeaveSolver` takes the part
    // from that body and wakes whatever is near the old place.
    if (rejoins) {
        LeaveSolver(proxy);
    }
    if (std::exchange(proxy.roleChanged, false)) {
        proxy.body = collider.attachedRigidbody();
        proxy.isTrigger = collider.isTrigger();
    }
    // A collider that a tween scales changes its size every step: its shape is resized rather than made again.
    if (reshaped && !(proxy.shape && Geometry::Resize(*proxy.shape, proxy.shapeMadeFor, form))) {
        proxy.shape = Geometry::Make(form);
        proxy.shapeMadeFor = form;
        proxy.object.setCollisionShape(proxy.shape.get());
        ++_shapesMade;
    }
    // `form` follows every change, while `shapeMadeFor` stays at the form that the shape was built
    // from.
    proxy.form = form;
    proxy.isCollapsed = isCollapsed;

    const Placement pose{transform.TransformPoint(collider.center()), transform.rotation()};
    const Bounds before = std::exchange(proxy.bounds, Geometry::BoundsOf(form, pose));
    proxy.object.setWorldTransform(ToBullet(pose));
    btDbvtVolume volume = VolumeOf(proxy.bounds);
    if (proxy.leaf) {
        // The tree leaves the leaf alone while it still contains the new bounds, and otherwise
        // enlarges it by the slack. After that, a move of 0.1 costs no work in the tree.
        _tree.update(proxy.leaf, volume, TreeSlack);
    } else {
        proxy.leaf = _tree.insert(volume, &proxy);
    }
    if (!std::exchange(proxy.movedSinceStep, true)) {
        _moved.push_back(&proxy);
    }

    if (rejoins) {
        JoinSolver(proxy);
    } else if (proxy.role == ColliderProxy::Role::BodyPart) {
        proxy.body->_dynamic->OnPartChanged(proxy);
    } else if (proxy.role == ColliderProxy::Role::Obstacle) {
        // Obstacles are kept asleep, and the solver's world skips sleeping objects when it updates
        // bounds, so it is done by hand. Both places are woken: a crate whose support is pulled
        // away may be near the old bounds only.
        _solver.world().updateSingleAabb(&proxy.object);
        WakeBodiesNear(before, LayerOf(proxy));
        WakeBodiesNear(proxy.bounds, LayerOf(proxy));
    }
}

// The order of the checks matters. A body without a `DynamicBody`, such as a kinematic one, still
// acts as an obstacle, while a moving one can only use convex shapes. The last check reads the
// shape, so it must have been made before.
ColliderProxy::Role PhysicsWorld::RoleOf(const ColliderProxy& proxy) {
    const Rigidbody* body = proxy.body;
    if (proxy.isTrigger || proxy.isCollapsed) {
        return ColliderProxy::Role::None;
    }
    if (!body) {
        return ColliderProxy::Role::Obstacle;
    }
    if (body->_collidesWith.bits == 0 ||
        (!body->_solidChildren && body->sceneObject() != proxy.collider->sceneObject())) {
        return ColliderProxy::Role::None;
    }
    if (!body->_dynamic) {
        return ColliderProxy::Role::Obstacle;
    }
    return proxy.shape->isConvex() ? ColliderProxy::Role::BodyPart : ColliderProxy::Role::None;
}

void PhysicsWorld::JoinSolver(ColliderProxy& proxy) {
    const ColliderProxy::Role role = RoleOf(proxy);
    if (role == ColliderProxy::Role::BodyPart) {
        proxy.body->_dynamic->AddPart(proxy);
    } else if (role == ColliderProxy::Role::Obstacle) {
        const LayerMask collidesWith = proxy.body ? proxy.body->_collidesWith : LayerMask();
        // May throw. `role` is set only at the end, so it then stays `None` and `LeaveSolver` will
        // not try to remove an object that was never added.
        _solver.RequireRoom();
        _solver.world().addCollisionObject(&proxy.object, static_cast<int>(LayerMask::Only(LayerOf(proxy)).bits),
                                           static_cast<int>(collidesWith.bits));
        WakeBodiesNear(proxy.bounds, LayerOf(proxy));
    }
    proxy.role = role;
}

// Taking the role out first makes a second call harmless. The body may have dropped its
// `DynamicBody` since the proxy joined, as when it turns kinematic; there is then nothing to take
// the part from.
void PhysicsWorld::LeaveSolver(ColliderProxy& proxy) {
    const ColliderProxy::Role role = std::exchange(proxy.role, ColliderProxy::Role::None);
    if (role == ColliderProxy::Role::BodyPart && proxy.body && proxy.body->_dynamic) {
        proxy.body->_dynamic->RemovePart(proxy);
    } else if (role == ColliderProxy::Role::Obstacle) {
        _solver.world().removeCollisionObject(&proxy.object);
        WakeBodiesNear(proxy.bounds, LayerOf(proxy));
    }
}

void PhysicsWorld::FindTriggerPairs() {
    _triggers.KeepUnmoved();
    for (const ColliderProxy* proxy : _moved) {
        for (const ColliderProxy* other : Near(proxy->bounds)) {
            // A pair in which both have moved is tested once, by the lower id. If 3 and 7 moved, 3
            // tests the pair and 7 skips it; if only 7 moved, 7 tests it.
            const bool isOthersTurn = other->movedSinceStep && other->id < proxy->id;
            if (!isOthersTurn && CanTrigger(*proxy, *other) && Geometry::Overlap(proxy->object, other->object)) {
                _triggers.Add(*proxy, *other);
            }
        }
    }
    // The flags are cleared only after all searches, because `isOthersTurn` reads them.
    for (ColliderProxy* proxy : _moved) {
        proxy->movedSinceStep = false;
    }
    _moved.clear();
}

void PhysicsWorld::FindCollisionPairs() {
    btCollisionDispatcher& dispatcher = _solver.dispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            const ColliderProxy* first = ProxyOf(*manifold.getBody0(), point.m_index0);
            const ColliderProxy* second = ProxyOf(*manifold.getBody1(), point.m_index1);
            // Bullet keeps contact points for a while after solids part, so the distance decides:
            // a point at 0.02 is not a touch, one at -0.01, which is overlap, is.
            if (first && second && point.getDistance() < TouchDistance) {
                _collisions.Add(*first, *second, FromBullet(point.getPositionWorldOnB()),
                                FromBullet(point.m_normalWorldOnB));
            }
        }
    }
}
