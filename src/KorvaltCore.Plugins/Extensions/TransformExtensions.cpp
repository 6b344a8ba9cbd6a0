/*
 * Resets, empties, moves and searches transforms, working on direct children only. Resets and
 * scaling use local values, while `PivotTo` uses world positions.
 */
#include "KorvaltCore.Plugins/Extensions/TransformExtensions.h"

namespace KorvaltCore::Tools::TransformExtensions {

void Reset(Transform* transform) {
    ResetPosition(transform);
    ResetRotation(transform);
    ResetScale(transform);
}

void ResetPosition(Transform* transform) {
    transform->SetLocalPosition(Vectors::Zero);
}

void ResetRotation(Transform* transform) {
    transform->SetLocalRotation({});
}

void ResetScale(Transform* transform) {
    transform->SetLocalScale(Vectors::One);
}

void DestroyAllChildren(Transform* transform, int startFrom) {
    // Counting down keeps the remaining indices right as children go. With five children and a
    // start of 2, those at 4, 3 and 2 are destroyed; a negative start means all.
    for (int i = transform->childCount() - 1; i >= std::max(startFrom, 0); --i) {
        transform->GetChild(i)->sceneObject()->Destroy();
    }
}

void DestroyAllChildren(Transform* transform, const SceneObject* except) {
    DestroyAllChildren(transform, std::vector{except});
}

void DestroyAllChildren(Transform* transform, const std::vector<const SceneObject*>& except) {
    for (int i = transform->childCount() - 1; i >= 0; --i) {
        if (SceneObject* child = transform->GetChild(i)->sceneObject(); !std::ranges::count(except, child)) {
            child->Destroy();
        }
    }
}

void MoveAllChildren(Transform* transform, Transform* newParent) {
    // A child leaves this transform as it is moved, so counting up would skip some.
    for (int i = transform->childCount() - 1; i >= 0; --i) {
        transform->GetChild(i)->SetParent(newParent);
    }
}

void PivotTo(Transform* transform, Vector3 position) {
    // Taken before the move, since afterwards the difference would be zero.
    const Vector3 shift = position - transform->position();
    transform->SetPosition(position);
    for (Transform* child : transform->children()) {
        // Undoes what the child inherited: when the parent goes from 0 to 3, a child at 5 is
        // carried to 8 and put back to 5.
        child->SetPosition(child->position() - shift);
    }
}

void ScaleAroundRelative(Transform* target, Vector3 pivot, Vector3 scaleFactor) {
    // On one axis, a pivot of 1, a position of 3 and a factor of 2 give 5, twice as far from the
    // pivot.
    target->SetLocalPosition(pivot + scaleFactor * (target->localPosition() - pivot));
    target->SetLocalScale(target->localScale() * scaleFactor);
}

void ScaleAround(Transform* target, Vector3 pivot, Vector3 newScale) {
    Vector3 factor;
    for (int axis = 0; axis < 3; ++axis) {
        const float oldScale = target->localScale()[axis];
        // No factor can turn a scale of 0 into another, so the position on that axis stays put.
        factor[axis] = oldScale == 0 ? 1 : newScale[axis] / oldScale;
    }
    ScaleAroundRelative(target, pivot, factor);
    // Sets the requested scale outright, which also covers the axes that started at 0.
    target->SetLocalScale(newScale);
}

std::vector<Transform*> FindAll(const Transform* transform, std::string_view name, bool contains) {
    std::vector<Transform*> found = transform->children();
    // The test picks the children to drop, hence the negated comparisons.
    std::erase_if(found, [&](const Transform* child) {
        return contains ? child->name().find(name) == std::string::npos : child->name() != name;
    });
    return found;
}

}
