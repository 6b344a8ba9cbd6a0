/*
 * Describes volumes to the `PhysicsWorld` and tells it when they change. An enabled collider has a
 * proxy there; setters and transform changes only mark that proxy stale, and do nothing while
 * there is none. Each kind works out its `shape` from its authored size and the current world
 * scale, so no scaled size is stored here that could fall out of date.
 */
#include "Physics/Collider.h"

#include "Core/Fields.h"
#include "Physics/Internal/PhysicsWorld.h"
#include "Physics/Rigidbody.h"

CONTENT_TYPE(BoxCollider);
CONTENT_TYPE(SphereCollider);
CONTENT_TYPE(CapsuleCollider);
CONTENT_TYPE(MeshCollider);

void Collider::Describe(Fields& fields) {
    fields("isTrigger", _isTrigger);
    fields("center", _center);
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    // Being a trigger is part of the collider's role, just as its body is, so both changes take
    // the same road.
    OnParentChanged();
}

void Collider::SetCenter(Vector3 center) {
    _center = center;
    MarkChanged();
}

Bounds Collider::bounds() const {
    return Geometry::BoundsOf(shape(), {transform()->TransformPoint(_center), transform()->rotation()});
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* node = transform(); node; node = node->parent()) {
        // A body that is not in the world is passed over, and the search goes on above it.
        if (auto* body = node->GetComponent<Rigidbody>(); body && body->isInWorld()) {
            return body;
        }
    }
    return nullptr;
}

void Collider::OnEnable() {
    _proxy = PhysicsWorld::Get().Add(*this);
    WatchTransform(true);
}

void Collider::OnDisable() {
    WatchTransform(false);
    // `_proxy` is already null when `Remove` begins, so a change reported from then on marks
    // nothing.
    PhysicsWorld::Get().Remove(*std::exchange(_proxy, nullptr));
}

void Collider::OnParentChanged() {
    if (_proxy) {
        _proxy->roleChanged = true;
        MarkChanged();
    }
}

void Collider::OnTransformChanged() {
    MarkChanged();
}

void Collider::MarkChanged() {
    if (_proxy) {
        PhysicsWorld::Get().MarkStale(*_proxy);
    }
}

Vector3 Collider::scale() const {
    return glm::max(glm::abs(transform()->lossyScale()), Geometry::MinScale);
}

const std::vector<Ref<IContactListener>>& Collider::listeners() {
    const Rigidbody* body = _proxy ? _proxy->body.get() : nullptr;
    // Null if the body is on this very object, whose listeners would otherwise be listed twice.
    const SceneObject* bodyObject = body && body->sceneObject() != sceneObject() ? body->sceneObject() : nullptr;
    // These two components are the key of the cached list. Moving to a body on another object
    // changes the key too. The collider itself is a component, so `back()` has something to
    // return.
    const std::array<Owner, 2> newest{Owner(sceneObject()->components().back()),
                                      bodyObject ? Owner(bodyObject->components().back()) : Owner()};
    if (newest != _newestSearched) {
        _newestSearched = newest;
        _listeners = ToRefs(GetComponents<IContactListener>());
        if (bodyObject) {
            std::ranges::copy(bodyObject->GetComponents<IContactListener>(), std::back_inserter(_listeners));
        }
    }
    return _listeners;
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", _size);
}

ColliderShape BoxCollider::shape() const {
    return {ColliderShape::Kind::Box, glm::abs(_size) * scale() * 0.5f};
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    MarkChanged();
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
    fields.Require(_radius > 0, "radius must be above 0");
}

ColliderShape SphereCollider::shape() const {
    const Vector3 s = scale();
    return {ColliderShape::Kind::Sphere, Vector3(_radius * std::max({s.x, s.y, s.z}))};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
    fields("height", _height);
    fields("direction", _direction);
    fields.Require(_radius > 0, "radius must be above 0");
}

ColliderShape CapsuleCollider::shape() const {
    const Vector3 s = scale();
    const int axis = static_cast<int>(_direction);
    Vector3 extents(_radius * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]));
    // The half height is never less than the radius, so a short capsule becomes a sphere. With
    // radius 0.5, height 2, direction Y and scale (1, 3, 2), the radius is 0.5 * 2 = 1 and the
    // half height 2 * 3 / 2 = 3.
    extents[axis] = std::max(extents[axis], _height * s[axis] / 2);
    return {ColliderShape::Kind::Capsule, extents, axis};
}

void CapsuleCollider::SetSize(float radius, float height) {
    _radius = radius;
    _height = height;
    MarkChanged();
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("vertices", _authored.vertices);
    fields("triangles", _authored.triangles);
    fields("convex", _convex);
    const auto isVertex = [this](int index) { return index >= 0 && index < std::ssize(_authored.vertices); };
    fields.Require(_authored.triangles.size() % 3 == 0 && std::ranges::all_of(_authored.triangles, isVertex),
                   "triangles must list three vertex indexes each");
}

ColliderShape MeshCollider::shape() const {
    if (_authored.triangles.empty()) {
        return {ColliderShape::Kind::Box, Vectors::Zero};
    }
    if (!_mesh) {
        // Copied once and then shared by every shape. The scale travels apart in `extents`, so
        // resizing needs no new mesh, and shapes compare equal by the same pointer.
        _mesh = std::make_shared<CollisionMesh>(_authored);
    }
    return {.kind = _convex ? ColliderShape::Kind::Hull : ColliderShape::Kind::Triangles,
            .extents = scale(),
            .mesh = _mesh};
}
