#pragma once

#include "KorvaltCore.IdleArcade/Module.h"
#include "Physics/Collider.h"
#include "Scene/Component.h"
#include "Scene/SceneObject.h"

namespace KorvaltCore::IdleArcade {

/// The world boxes in which the grids must be scanned again when this object changes. They are measured on first use.
class GraphUpdateBounds : public Component {
public:
    const std::vector<Bounds>& bounds();

private:
    virtual std::vector<Collider*> colliders() const = 0;

    std::optional<std::vector<Bounds>> _boundsCached;
};

/// The box of one collider.
class AssignColliderGraphUpdateBounds final : public GraphUpdateBounds {
public:
    void Describe(Fields& fields) override;

private:
    std::vector<Collider*> colliders() const override { return {&*_collider}; }

    Ref<Collider> _collider;
};

/// The boxes of the colliders on an object, or on and below it, active or not.
class GetColliderGraphUpdateBounds final : public GraphUpdateBounds {
public:
    void Describe(Fields& fields) override;

private:
    std::vector<Collider*> colliders() const override;

    Ref<SceneObject> _colliderOwner;
    bool _fromChild = false;
};

}
