/*
 * Shifts a rectangle along the world's x and y so that it fits its parent, handling each axis by
 * itself and leaving z alone.
 */
#include "KorvaltCore.Plugins/Utils/RectTransformUtils.h"

#include "Core/Log.h"
#include "UI/Layout.h"

namespace KorvaltCore::Tools {

namespace {

Rect WorldRect(const RectTransform& rect) {
    const auto corners = rect.worldCorners();
    // Opposite corners, taken as the minimum and the maximum.
    return Rect::FromMinMax(corners[0], corners[2]);
}

}

void RectTransformUtils::KeepInsideParent(RectTransform* target, bool forceRebuildLayoutImmediate, float padding) {
    if (!target->parent()) {
        Log::Error("Parent is not RectTransform");
        return;
    }
    // Must come before the measuring below, which would otherwise use the old layout.
    if (forceRebuildLayoutImmediate) {
        Layout::RebuildNow(*target);
    }
    const Rect outer = WorldRect(*target->parent());
    const Rect inner = WorldRect(*target);
    Vector3 position = target->transform()->position();
    for (int axis = 0; axis < 2; ++axis) {
        float& p = position[axis];
        // The limits are for the position, not for the edges. In a parent from 0 to 10, a centred
        // target 4 wide with a padding of 1 may be from 3 to 7.
        const float low = outer.min()[axis] + (p - inner.min()[axis]) + padding;
        const float high = outer.max()[axis] - (inner.max()[axis] - p) - padding;
        // For a larger target the limits change places: 14 wide without padding gives a low of 7
        // and a high of 3.
        p = outer.size[axis] > inner.size[axis] ? Math::Clamp(p, low, high) : Math::Clamp(p, high, low);
    }
    target->transform()->SetPosition(position);
}

}
