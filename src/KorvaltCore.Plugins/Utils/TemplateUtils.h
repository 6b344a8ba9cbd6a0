#pragma once

#include "Core/Log.h"
#include "Scene/SceneObject.h"

namespace KorvaltCore::Tools::TemplateUtils {

/// Instantiates a scene object or a component, and gives the copy exactly the template's name.
template <class Pointer>
auto* Instantiate(const Pointer& original, Transform* parent) {
    if (!original) {
        Log::Error("Instance is null");
    }
    auto* copy = ::Instantiate(RawPointer(original), parent);
    copy->sceneObject()->SetName(original->name());
    return copy;
}

}
