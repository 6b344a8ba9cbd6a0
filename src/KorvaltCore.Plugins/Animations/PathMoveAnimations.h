#pragma once

#include "Tweening/Tween.h"

/// Arcs whose middle rises by the height difference of their ends plus `yFactor`.
namespace KorvaltCore::Tools::PathMoveAnimations {

Tween ParabolaYLocalMove(Transform* transform, Vector3 endPosition, float duration, float yFactor, int resolution = 10);
Tween ParabolaYMove(Transform* transform, Vector3 endPosition, float duration, float yFactor, int resolution = 10);

}
