#pragma once

#include "Physics/Collider.h"

#include <optional>
#include <span>

/// Whether a query sees triggers. Unless told otherwise, it does.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    /// Only the scenery: colliders that belong to no rigid body and are not scaled to nothing.
    bool sceneryOnly = false;
    const Rigidbody* ignoredBody = nullptr;
    /// A ray also reports where it leaves a collider, with the outward normal there.
    bool backFaces = false;
};

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// Questions about the active colliders, as their transforms are now. Nothing is allocated: the forms that take a
/// buffer fill it from the start and return how much of it they used. Casts list the nearest hits first, and miss a
/// collider that they start inside; overlaps list colliders in the order they were switched on.
///
///     if (const auto hit = Physics::Raycast(ray, 20, {.layers = ground})) { Mark(hit->point); }
///     const int count = Physics::OverlapSphere(position, radius, _surroundings);
///     for (Collider* near : std::span(_surroundings).first(count)) { ... }
namespace Physics {

inline constexpr Vector3 Gravity{0, -9.81f, 0};
/// No cast reaches further.
inline constexpr float MaxDistance = 10000;

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = MaxDistance, const QueryFilter& filter = {});
int RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = MaxDistance,
               const QueryFilter& filter = {});

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = MaxDistance,
                                     const QueryFilter& filter = {});
int SphereCastAll(const Ray& ray, float radius, std::span<RaycastHit> hits, float maxDistance = MaxDistance,
                  const QueryFilter& filter = {});

/// The pointers are good for the current frame.
int OverlapSphere(Vector3 center, float radius, std::span<Collider*> found, const QueryFilter& filter = {});
/// Whether anything reaches into an upright cylinder that stands on `base`.
bool CheckCylinder(Vector3 base, float radius, float height, const QueryFilter& filter = {});

}
