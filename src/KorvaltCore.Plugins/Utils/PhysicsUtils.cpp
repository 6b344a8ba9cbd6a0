/*
 * Tests whether a point is inside a collider by casting one ray up and one down and comparing what
 * they hit.
 */
#include "KorvaltCore.Plugins/Utils/PhysicsUtils.h"

#include "Core/App.h"
#include "Physics/Physics.h"

namespace KorvaltCore::Tools::PhysicsUtils {
namespace {

// Per direction; further hits are not considered.
constexpr std::size_t MaxHits = 10;

struct HitBuffers {
    std::array<RaycastHit, MaxHits> hitsUp;
    std::array<RaycastHit, MaxHits> hitsDown;
};

}

bool IsInsideCollider(Vector3 point, LayerMask layerMask) {
    const auto cast = [&](Vector3 direction, std::span<RaycastHit> hits) {
        // From inside, a surface is met from behind, so back faces have to count.
        return hits.first(Physics::RaycastAll({point, direction}, hits, Physics::MaxDistance,
                                              {.layers = layerMask, .backFaces = true}));
    };
    auto& buffers = App::Get<HitBuffers>();
    const auto above = cast(Vectors::Up, buffers.hitsUp);
    const auto below = cast(Vectors::Down, buffers.hitsDown);

    return std::ranges::any_of(above, [&](const RaycastHit& top) {
        // A surface above that faces up, and one below that faces down, both point away from the
        // point. They must belong to the same collider, or a gap between two objects would count
        // as inside.
        return top.normal.y > 0 && std::ranges::any_of(below, [&](const RaycastHit& bottom) {
                   return bottom.normal.y < 0 && bottom.collider == top.collider;
               });
    });
}

}
