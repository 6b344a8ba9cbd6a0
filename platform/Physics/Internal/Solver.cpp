/*
 * Sets up a Bullet world of fixed capacity, in which two objects collide only if both accept each
 * other. `RequireRoom` has to be called before an object is added, as the broadphase cannot grow.
 */
#include "Physics/Internal/Solver.h"

namespace {

constexpr int MaxObjects = 16000;
/// Objects further out still collide, only less cheaply.
constexpr float WorldExtent = 500;
constexpr int PooledContacts = 256;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PooledContacts;
    return info;
}

}

Solver::Solver()
    : _configuration(SmallPools()),
      _dispatcher(&_configuration),
      _broadphase(-btVector3(1, 1, 1) * WorldExtent, btVector3(1, 1, 1) * WorldExtent, MaxObjects, nullptr, true),
      _world(&_dispatcher, &_broadphase, &_constraintSolver, &_configuration),
      _ground(0, nullptr, nullptr) {
    // Leaves the bounds of sleeping objects alone, so whoever moves one must update them.
    _world.setForceUpdateAllAabbs(false);
    _world.getPairCache()->setOverlapFilterCallback(this);
}

void Solver::RequireRoom() const {
    if (_world.getNumCollisionObjects() >= MaxObjects) {
        throw std::length_error("Too many solid colliders");
    }
}

// Each side's group must be in the other's mask. With group 2 and mask 4 against group 4 and mask
// 1, the first accepts the second but not the reverse, so they pass through each other.
bool Solver::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const auto isStatic = [](const btBroadphaseProxy* proxy) {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticObject();
    };
    return !(isStatic(first) && isStatic(second)) && (first->m_collisionFilterGroup & second->m_collisionFilterMask) &&
           (second->m_collisionFilterGroup & first->m_collisionFilterMask);
}
