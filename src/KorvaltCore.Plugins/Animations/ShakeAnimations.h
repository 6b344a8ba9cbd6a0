#pragma once

#include "Tweening/Tween.h"

/// These append swings to either side of where the transform is now, and a move back.
namespace KorvaltCore::Tools::ShakeAnimations {

Sequence ShakeLocalPositionX(Transform* transform, float offset, float stepDuration, int steps,
                             Sequence seq = Sequence::Create(), const TweenId& id = {});
Sequence ShakeLocalRotationZ(Transform* transform, float offset, float stepDuration, int steps,
                             Sequence seq = Sequence::Create(), const TweenId& id = {});

}
