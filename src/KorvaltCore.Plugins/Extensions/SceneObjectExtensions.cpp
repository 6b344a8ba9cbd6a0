/*
 * Sets the layer on an object, then on all its descendants, inactive ones not being singled out.
 */
#include "KorvaltCore.Plugins/Extensions/SceneObjectExtensions.h"

namespace KorvaltCore::Tools::SceneObjectExtensions {

void SetLayerRecursively(SceneObject* object, Layer newLayer) {
    object->layer = newLayer;
    for (const auto& child : object->children()) {
        SetLayerRecursively(child.get(), newLayer);
    }
}

}
