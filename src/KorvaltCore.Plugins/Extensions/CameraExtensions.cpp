/*
 * Places a camera by simple trigonometry from its field of view.
 */
#include "KorvaltCore.Plugins/Extensions/CameraExtensions.h"

#include "Scene/Transform.h"

namespace KorvaltCore::Tools::CameraExtensions {

void PositionToBounds(Camera* camera, const Bounds& bounds, float marginPercentage) {
    const Vector3 extents = glm::abs(bounds.extents());
    const float radius = std::max({extents.x, extents.y, extents.z});
    // With a largest half side of 5, a margin of 1.2 and a field of view of 90 degrees, the
    // distance is 6.
    const float distance = radius * marginPercentage / std::tan(camera->fieldOfView / 2 * Math::Deg2Rad);
    const Vector3 target(bounds.center.x, bounds.center.y, 0);
    camera->transform()->SetLocalPosition(target - camera->transform()->forward() * distance);
}

}
