#pragma once

#include <btBulletDynamicsCommon.h>

/// The rigid-body solver, set up so that the same input always gives the same motion.
class Solver final : private btOverlapFilterCallback {
public:
    Solver();

    /// Throws if there is no room for another object.
    void RequireRoom() const;
    void Step(float seconds) { _world.stepSimulation(seconds, 0); }

    btDiscreteDynamicsWorld& world() { return _world; }
    btCollisionDispatcher& dispatcher() { return _dispatcher; }
    /// What hinges are fixed to.
    btRigidBody& ground() { return _ground; }

private:
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btAxisSweep3 _broadphase; // unlike the tree, it never goes by addresses
    btSequentialImpulseConstraintSolver _constraintSolver;
    btDiscreteDynamicsWorld _world;
    btRigidBody _ground;
};
