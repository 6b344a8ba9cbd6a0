/*
 * Computes positions along an axis, from an index or from the sizes of boxes. The list functions
 * repeat a single step: one calls LineChildArrange for each child index, the other moves a cursor
 * from box to box.
 */
#include "KorvaltCore.Plugins/Utils/ArrangeUtils.h"

#include <cmath>

namespace KorvaltCore::Tools::ArrangeUtils {

// The spacing grows with the square of the index: a gap of 2 and an offset of 0.5 put the indexes
// 0, 1 and 2 at distances 0, 2.5 and 6.
Vector3 LineChildArrange(int i, Vector3 start, Vector3 axis, float gap, float gapOffsetPerStep) {
    const auto step = static_cast<float>(i);
    return start + axis * (step * gap + step * step * gapOffsetPerStep);
}

// Only the number of children matters, not where they are now.
std::vector<Vector3> LineChildrenArrange(const Transform* transform, Vector3 start, Vector3 axis, float gap,
                                         float gapOffsetPerStep) {
    std::vector<Vector3> positions(transform->childCount());
    for (int i = 0; i < transform->childCount(); ++i) {
        positions[i] = LineChildArrange(i, start, axis, gap, gapOffsetPerStep);
    }
    return positions;
}

Vector3 WaveChildArrange(int i, Vector3 axis, float frequency, float offset) {
    return axis * std::sin(static_cast<float>(i + 1) * frequency + offset);
}

void LinearArrangeBoundsNonAlloc(std::span<const Bounds> bounds, std::vector<Vector3>& result, Vector3 axis,
                                 Vector3 gap, Vector3 start) {
    Vector3 cursor = start;
    for (const Bounds& box : bounds) {
        // The cursor is at the near edge of the box. Subtracting the centre allows for a box that
        // is not centred on its origin. Centred boxes of sizes 2 and 4 with a gap of 1 land at 1
        // and 5.
        result.push_back(cursor + axis * box.extents() - box.center);
        cursor += gap + axis * box.size;
    }
}

std::vector<Vector3> ArrangeBounds(std::span<const Bounds> bounds, Vector3 axis, Vector3 gap, Vector3 start) {
    std::vector<Vector3> positions;
    LinearArrangeBoundsNonAlloc(bounds, positions, axis, gap, start);
    return positions;
}

}
