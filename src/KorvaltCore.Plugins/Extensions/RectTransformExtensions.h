#pragma once

#include "UI/RectTransform.h"

namespace KorvaltCore::Tools::RectTransformExtensions {

/// About its pivot.
inline void SetSize(RectTransform* rect, Vector2 size) {
    rect->SetSize(size);
}
inline void SetSize(RectTransform* rect, float width, float height) {
    rect->SetSize({width, height});
}

/// Whether the point lies within half its size of its anchored position, edges included.
inline bool Contains(const RectTransform* rect, Vector2 point) {
    const Vector2 distance = glm::abs(point - rect->anchoredPosition());
    return distance.x <= rect->size().x / 2 && distance.y <= rect->size().y / 2;
}

}
