#pragma once

#include "Rendering/Camera.h"
#include "UI/RectTransform.h"

/// Where a point of the world is seen on a rectangle. Both give zero if its plane is not under that point.
namespace KorvaltCore::Tools::CanvasUtils {

/// In the rectangle's own space.
inline Vector3 ConvertWorldPosToRectTransformWithScreenSpaceOverlay(Vector3 worldPos, const Camera* cam,
                                                                    const RectTransform* rectTransform) {
    return {rectTransform->ScreenToLocalPoint(cam->WorldToScreenPoint(worldPos)).value_or(Vector2()), 0};
}

/// In the world.
inline Vector3 ConvertWorldPosToRectTransformWithScreenSpaceCamera(Vector3 worldPos, const Camera* cam,
                                                                   const RectTransform* parentRT) {
    return parentRT->ScreenToWorldPoint(cam->WorldToScreenPoint(worldPos), cam).value_or(Vectors::Zero);
}

}
