#pragma once

#include "Scene/SceneObject.h"

namespace KorvaltCore::Tools::SceneObjectExtensions {

/// False for a live object, and for a reference that was never set.
inline bool IsDestroyed(const Ref<SceneObject>& object) {
    return object.IsDestroyed();
}

inline void DestroySceneObject(SceneObject* object) {
    object->Destroy();
}
inline void DestroySceneObject(const Component* component) {
    component->sceneObject()->Destroy();
}
inline void DestroyComponent(Component* component) {
    component->RemoveComponent();
}

void SetLayerRecursively(SceneObject* object, Layer newLayer);

}
