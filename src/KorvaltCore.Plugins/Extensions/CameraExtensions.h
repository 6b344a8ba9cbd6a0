#pragma once

#include "Rendering/Camera.h"

namespace KorvaltCore::Tools::CameraExtensions {

/// Backs the camera off from the box's centre, at z 0, until the box fits its view. A margin of 1 leaves no room.
void PositionToBounds(Camera* camera, const Bounds& bounds, float marginPercentage);

}
