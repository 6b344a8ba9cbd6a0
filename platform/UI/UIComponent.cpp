/*
 * Finds the object's rectangle on first use, adding one if needed, and remembers it.
 */
#include "UI/UIComponent.h"

RectTransform* UIComponent::rectTransform() const {
    if (!_rectTransform) {
        auto* own = GetComponent<RectTransform>();
        _rectTransform = own ? own : sceneObject()->AddComponent<RectTransform>();
    }
    return _rectTransform;
}
