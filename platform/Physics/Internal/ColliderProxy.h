#pragma once

#include "Physics/Internal/Geometry.h"

/// What the world knows of an enabled collider, as of the last time it looked.
struct ColliderProxy {
    /// How the solver sees it.
    enum class Role { None, Obstacle, BodyPart };

    Collider* collider = nullptr;
    /// Counts up as colliders are switched on; every order in the world goes by it.
    std::uint64_t id = 0;
    Ref<Rigidbody> body;
    Role role = Role::None;
    bool isTrigger = false;
    /// Scaled to nothing.
    bool isCollapsed = false;

    ColliderShape form;
    std::shared_ptr<btCollisionShape> shape;
    /// What `shape` was made for; it has been resized to `form` since.
    ColliderShape shapeMadeFor;
    btCollisionObject object;
    Bounds bounds;
    btDbvtNode* leaf = nullptr;

    bool isStale = false;
    /// Its body, that body's kind, or its being a trigger may have changed.
    bool roleChanged = true;
    bool movedSinceStep = false;
};
