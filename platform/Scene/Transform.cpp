/*
 * Works out an object's world matrix, rotation and scale from its local ones when they are read. A
 * setter that changes a local value has Invalidate mark the subtree stale, and a later read has
 * Refresh bring the ancestors up to date first. World setters convert into the parent's space and
 * go through the local setters. Objects directly under the scene's root count as having no parent,
 * though they are still ordered among its children.
 */
#include "Scene/Transform.h"

#include "Scene/Scene.h"

namespace {

/// Divides each axis; where the divisor is zero, takes the fallback.
Vector3 DivideOr(Vector3 value, Vector3 divisor, Vector3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        // A divisor within 1e-8 of zero counts as zero, so a flattened axis cannot give infinity
        // or NaN: (6, 5, 4) by (2, 0, 4) with a zero fallback gives (3, 0, 1).
        value[axis] = std::abs(divisor[axis]) > 1e-8f ? value[axis] / divisor[axis] : fallback[axis];
    }
    return value;
}

}

void Transform::SetLocalPosition(Vector3 position) {
    if (position != _localPosition) {
        _localPosition = position;
        Invalidate();
    }
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation != _localRotation) {
        // Kept at unit length, since the code below uses the conjugate as the inverse, which holds
        // for unit quaternions alone.
        _localRotation = glm::normalize(rotation);
        Invalidate();
    }
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale != _localScale) {
        _localScale = scale;
        Invalidate();
    }
}

const Matrix4& Transform::localToWorld() const {
    Refresh();
    return _localToWorld;
}

Quaternion Transform::rotation() const {
    Refresh();
    return _rotation;
}

Vector3 Transform::lossyScale() const {
    Refresh();
    return _lossyScale;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent() ? parent()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent() ? glm::conjugate(parent()->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::Rotate(Vector3 degrees) {
    SetLocalRotation(_localRotation * Math::Euler(degrees));
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    if (const Vector3 direction = Math::Normalized(point - position()); direction != Vectors::Zero) {
        SetRotation(Math::LookRotation(direction, up));
    }
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // Undoes the outermost ancestor first, then each level's offset, rotation and scale: at
    // position 10 with scale 2 and no rotation, 14 becomes (14 - 10) / 2 = 2. An axis scaled to 0
    // gives 0.
    const Vector3 inParent = parent() ? parent()->InverseTransformPoint(point) : point;
    return DivideOr(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale, Vectors::Zero);
}

Transform* Transform::parent() const {
    const SceneObject* parent = sceneObject()->_parent;
    return parent && !parent->isSceneRoot() ? parent->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent()) {
        return;
    }
    if (!sceneObject()->scene() || (newParent && !newParent->sceneObject()->scene())) {
        throw std::logic_error(fmt::format("\"{}\" cannot move into or out of a template.", sceneObject()->path()));
    }
    if (newParent && newParent->IsChildOf(this)) {
        throw std::logic_error(fmt::format("\"{}\" cannot become its own descendant.", sceneObject()->path()));
    }

    if (keepWorldPose) {
        // Brings the cached world pose up to date before the local fields change. They are
        // assigned directly, because a setter would mark the cache stale and the next lines would
        // read a half-changed pose.
        Refresh();
        _localPosition = newParent ? newParent->InverseTransformPoint(position()) : position();
        _localRotation = glm::normalize(newParent ? glm::conjugate(newParent->rotation()) * _rotation : _rotation);
        // World scale 6 under a parent of 3 becomes 2; where the new parent's scale is 0, the axis
        // keeps its old local scale.
        _localScale = newParent ? DivideOr(_lossyScale, newParent->lossyScale(), _localScale) : _lossyScale;
    }
    sceneObject()->MoveUnder(newParent ? *newParent->sceneObject() : *sceneObject()->scene()->_root);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    return this == ancestor || (parent() && parent()->IsChildOf(ancestor));
}

int Transform::childCount() const {
    return static_cast<int>(sceneObject()->_children.size());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range(fmt::format("\"{}\" has no child {}.", sceneObject()->path(), index));
    }
    return sceneObject()->_children[index]->transform();
}

std::vector<Transform*> Transform::children() const {
    std::vector<Transform*> children;
    children.reserve(childCount());
    for (const auto& child : sceneObject()->_children) {
        children.push_back(child->transform());
    }
    return children;
}

Transform* Transform::Find(std::string_view path) const {
    // An empty step stays on this object, so "Body//Head" is the same as "Body/Head". Among
    // children of one name the first is taken, and the others are not tried if the rest of the
    // path fails.
    const auto slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Transform* next = nullptr;
    if (step.empty() || step == ".") {
        next = transform();
    } else if (step == "..") {
        next = parent();
    } else {
        const auto& children = sceneObject()->_children;
        const auto child = std::ranges::find(children, step, &SceneObject::name);
        next = child == children.end() ? nullptr : (*child)->transform();
    }
    return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

int Transform::siblingIndex() const {
    if (!sceneObject()->_parent) {
        return 0;
    }
    const auto& siblings = sceneObject()->_parent->_children;
    return static_cast<int>(std::ranges::find(siblings, sceneObject(), &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    SceneObject* parent = sceneObject()->_parent;
    if (!parent) {
        return;
    }
    auto& siblings = parent->_children;
    index = Math::Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index != siblingIndex()) {
        auto self = sceneObject()->Detach();
        self->_parent = parent;
        // Detach has shortened the list by one, so the clamped index is the final place: moving A
        // to 2 in A, B, C inserts at the end of B, C.
        siblings.insert(siblings.begin() + index, std::move(self));
        parent->NotifyChildrenChanged();
    }
}

void Transform::Invalidate() {
    // Already stale means that all below are stale too, so the walk can stop here. Watchers
    // therefore hear of the first change after a read, and not of those that follow until the
    // world values are read again.
    if (std::exchange(_stale, true)) {
        return;
    }
    for (const auto& component : sceneObject()->_components) {
        if (component->_watchesTransform) {
            component->OnTransformChanged();
        }
    }
    for (const auto& child : sceneObject()->_children) {
        child->_transform.Invalidate();
    }
}

void Transform::Refresh() const {
    if (!_stale) {
        return;
    }
    _stale = false;
    _localToWorld = Math::Compose(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    _lossyScale = _localScale;
    if (const Transform* above = parent()) {
        // localToWorld() refreshes the parent, so it has to come before the two direct reads of
        // the parent's cached rotation and scale. It also keeps a fresh transform from having a
        // stale ancestor, on which Invalidate relies.
        _localToWorld = above->localToWorld() * _localToWorld;
        _rotation = above->_rotation * _rotation;
        _lossyScale *= above->_lossyScale;
    }
}
