#pragma once

#include "UI/RectTransform.h"

namespace KorvaltCore::Tools::RectTransformUtils {

/// Moves the rectangle into its parent's; along an axis on which it is the larger one, it is made to cover the parent.
/// The padding is in world units.
void KeepInsideParent(RectTransform* target, bool forceRebuildLayoutImmediate, float padding);

}
