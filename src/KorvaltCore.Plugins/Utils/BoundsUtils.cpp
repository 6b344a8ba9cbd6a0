/*
 * Joins the boxes of renderers, and grows a box on one side. The four public Expand functions
 * differ only in the direction that they hand to the shared helper.
 */
#include "KorvaltCore.Plugins/Utils/BoundsUtils.h"

#include "Rendering/Renderer.h"

namespace KorvaltCore::Tools::BoundsUtils {

namespace {

// The centre moves by half the growth, which holds the opposite face still. The direction must be
// a unit axis. For a width of 4, an amount of 2 and a multiplier of 1.5 both add 2 and shift the
// centre by 1.
Bounds Expand(Bounds bounds, Vector3 direction, float amount, bool mul) {
    const Vector3 axis = glm::abs(direction);
    const float growth = mul ? glm::dot(bounds.size, axis) * (amount - 1) : amount;
    return {bounds.center + direction * (growth / 2), bounds.size + axis * growth};
}

}

Bounds Calculate(const std::vector<Renderer*>& renderers) {
    // Starts from a real box, because a default one would add its own place to the result.
    Bounds box = renderers.empty() ? Bounds() : renderers.front()->bounds();
    for (const Renderer* renderer : renderers) {
        box.Encapsulate(renderer->bounds());
    }
    return box;
}

Bounds ExpandBack(Bounds bounds, float amount, bool mul) {
    return Expand(bounds, Vectors::Back, amount, mul);
}

Bounds ExpandFront(Bounds bounds, float amount, bool mul) {
    return Expand(bounds, Vectors::Forward, amount, mul);
}

Bounds ExpandLeft(Bounds bounds, float amount, bool mul) {
    return Expand(bounds, Vectors::Left, amount, mul);
}

Bounds ExpandRight(Bounds bounds, float amount, bool mul) {
    return Expand(bounds, Vectors::Right, amount, mul);
}

}
