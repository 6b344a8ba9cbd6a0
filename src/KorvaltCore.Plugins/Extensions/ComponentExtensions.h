/*
 * Fetches a component from the same scene object, adding one only if none is there.
 */
#pragma once

#include "Scene/SceneObject.h"

namespace KorvaltCore::Tools::ComponentExtensions {

template <class T>
T* GetOrAddComponent(const Component* component) {
    T* existing = component->GetComponent<T>();
    return existing ? existing : component->sceneObject()->AddComponent<T>();
}

}
