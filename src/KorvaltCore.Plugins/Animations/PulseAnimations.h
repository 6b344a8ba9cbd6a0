#pragma once

#include "Tweening/Tween.h"

namespace KorvaltCore::Tools::PulseAnimations {

/// Snaps to `fromScale`, then goes to `toScale` and back within the duration. The transform is the sequence's id.
Sequence PulseScaleDefault(Transform* transform, float fromScale, float toScale, float duration);

}
