#pragma once

#include "Core/Math.h"
#include "Scene/Layer.h"

namespace KorvaltCore::Tools::PhysicsUtils {

/// Whether the surface of one collider on those layers lies both above and below the point.
bool IsInsideCollider(Vector3 point, LayerMask layerMask = {});

}
