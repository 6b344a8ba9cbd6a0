#pragma once

#include "Core/Event.h"
#include "Physics/Contacts.h"
#include "Scene/SceneObject.h"

class Rigidbody;
struct ColliderProxy;

/// Triangles in an object's own space. A face is seen from the side where its corners run clockwise.
struct CollisionMesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

/// A collider's form at its size in the world, about its own centre.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Hull, Triangles };

    Kind kind = Kind::Box;
    /// A box's or a capsule's half size; a sphere's radius on every axis; a mesh's scale.
    Vector3 extents;
    /// The axis that a capsule lies along.
    int axis = 1;
    std::shared_ptr<const CollisionMesh> mesh;

    bool operator==(const ColliderShape&) const = default;
};

/// A volume that follows its object, and takes part in physics while it is active and enabled. It belongs to the
/// nearest rigid body on its object or above; with none it is part of the scenery. At scale 0 it is a point that
/// still triggers but blocks nothing.
///
///     "components": { "BoxCollider": { "size": [2, 1, 2], "center": [0, 0.5, 0], "isTrigger": true } }
///     _sensor->onTriggerEnter.Add(this, &Door::OnSomeoneNear);
///     void Door::OnSomeoneNear(Collider* other) { ... }
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// In the object's own space.
    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center);
    /// In the world, as the transform is now. Also valid while the object is inactive.
    Bounds bounds() const;
    Rigidbody* attachedRigidbody() const;
    virtual ColliderShape shape() const = 0;

    /// The trigger contacts of this collider alone, by the rules of `IContactListener`. They carry the other collider.
    Event<Collider*> onTriggerEnter;
    Event<Collider*> onTriggerExit;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnTransformChanged() override;

    void MarkChanged();
    /// The world scale without its signs, and never quite 0.
    Vector3 scale() const;

private:
    friend class ContactTracker;
    friend class Mover;
    friend class Rigidbody;

    /// Who listens on this object and on its body's; searched again only when their components have changed.
    const std::vector<Ref<IContactListener>>& listeners();

    Vector3 _center;
    bool _isTrigger = false;

    ColliderProxy* _proxy = nullptr; // the world's, while enabled
    std::vector<Ref<IContactListener>> _listeners;
    std::array<Owner, 2> _newestSearched; // the last component of each of the two objects at that search
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    ColliderShape shape() const override;

    Vector3 size() const { return _size; }
    void SetSize(Vector3 size);

private:
    Vector3 _size = Vectors::One;
};

class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    ColliderShape shape() const override;

    float radius() const { return _radius; }

private:
    float _radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    enum class Direction { X, Y, Z };

    void Describe(Fields& fields) override;
    ColliderShape shape() const override;

    float radius() const { return _radius; }
    /// From tip to tip.
    float height() const { return _height; }
    void SetSize(float radius, float height);

private:
    float _radius = 0.5f;
    float _height = 2;
    Direction _direction = Direction::Y;
};

/// A surface of triangles or, if `convex`, the solid hull around them. Only a convex one is solid on a dynamic body.
class MeshCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    ColliderShape shape() const override;

private:
    CollisionMesh _authored;
    bool _convex = false;
    mutable std::shared_ptr<const CollisionMesh> _mesh;
};
