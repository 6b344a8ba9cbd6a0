#pragma once

#include "Core/Math.h"

#include <vector>

class Renderer;

namespace KorvaltCore::Tools::BoundsUtils {

/// The world box around them all; the empty box for none.
Bounds Calculate(const std::vector<Renderer*>& renderers);

/// These move one face and leave the opposite one. The size grows by the amount or, with `mul`, is multiplied by it.
Bounds ExpandBack(Bounds bounds, float amount, bool mul = false);
Bounds ExpandFront(Bounds bounds, float amount, bool mul = false);
Bounds ExpandLeft(Bounds bounds, float amount, bool mul = false);
Bounds ExpandRight(Bounds bounds, float amount, bool mul = false);

}
