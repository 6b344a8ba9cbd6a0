#pragma once

#include "Scene/SceneObject.h"

#include <algorithm>

class Camera;
class Renderer;

namespace KorvaltCore::Tools::TransformExtensions {

void Reset(Transform* transform);
void ResetPosition(Transform* transform);
void ResetRotation(Transform* transform);
void ResetScale(Transform* transform);

/// These go from the last child to the first.
void DestroyAllChildren(Transform* transform, int startFrom = 0);
void DestroyAllChildren(Transform* transform, const SceneObject* except);
void DestroyAllChildren(Transform* transform, const std::vector<const SceneObject*>& except);
void MoveAllChildren(Transform* transform, Transform* newParent);

/// Only the children that carry a T.
template <class T>
void DestroyAllChildren(Transform* transform, const std::vector<const T*>& except = {}) {
    for (int i = transform->childCount() - 1; i >= 0; --i) {
        const Transform* child = transform->GetChild(i);
        if (const T* component = child->GetComponent<T>(); component && !std::ranges::count(except, component)) {
            child->sceneObject()->Destroy();
        }
    }
}

/// The box around the active renderers in and below the transform, as if it stood unturned at the origin. It keeps its
/// scale. With no renderer to measure, the empty box.
Bounds CalculateBounds(Transform* transform, const std::vector<const Renderer*>& except = {});
Bounds CalculateBounds(Transform* transform, bool ignoreParticleSystems,
                       const std::vector<const Renderer*>& except = {});
/// The same, grown to hold the point at which the transform really stands.
Bounds CalculateBoundsWithTransforms(Transform* transform);
Bounds CalculateBounds(const std::vector<Transform*>& transforms);

/// Moves the transform while its children stay where they are.
void PivotTo(Transform* transform, Vector3 position);
void MovePivotToBoundsCenter(Transform* transform);
void BillboardView(Transform* transform, const Camera* camera);

/// The pivot is in the parent's space.
void ScaleAroundRelative(Transform* target, Vector3 pivot, Vector3 scaleFactor);
void ScaleAround(Transform* target, Vector3 pivot, Vector3 newScale);

/// The direct children with that name, or with that text in their name.
std::vector<Transform*> FindAll(const Transform* transform, std::string_view name, bool contains = false);

}
