/*
 * Copies a colour with another alpha, leaving the original alone.
 */
#pragma once

#include "Core/Math.h"

namespace KorvaltCore::Tools::ColorExtensions {

constexpr Color SetAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

}
