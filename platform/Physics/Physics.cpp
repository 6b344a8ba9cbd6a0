/*
 * Answers casts and overlaps in two stages: `PhysicsWorld::Near` finds the proxies whose bounds
 * meet the query's, and `Geometry` tests the real shapes of those that the filter lets through. A
 * ray is a sphere of radius 0 and a single cast has a buffer of one, so `SphereCastAll` does the
 * work for every cast. `Near` returns a shared list, so no other query may start while one goes
 * through it.
 */
#include "Physics/Physics.h"

#include "Physics/Internal/PhysicsWorld.h"
#include "Physics/Rigidbody.h"

namespace {

// `sceneryOnly` rules out colliders of kinematic bodies too, since having any body is enough.
bool Sees(const QueryFilter& filter, const ColliderProxy& proxy) {
    return filter.layers.Contains(proxy.collider->sceneObject()->layer) &&
           !(proxy.isTrigger && filter.triggers == QueryTriggerInteraction::Ignore) &&
           !(filter.sceneryOnly && (proxy.body || proxy.isCollapsed)) &&
           !(filter.ignoredBody && proxy.body == filter.ignoredBody);
}

/// Keeps the nearest hits that fit the buffer, in order.
void Insert(const RaycastHit& hit, std::span<RaycastHit> hits, int& count) {
    // With 3 and 5 in a full buffer of two, a hit at 4 pushes out the 5, and one at 6 finds its
    // place at the end and is dropped. Equal distances stay in the order they were found.
    const auto place = std::ranges::upper_bound(hits.first(count), hit.distance, {}, &RaycastHit::distance);
    if (place != hits.end()) {
        count = std::min(count + 1, static_cast<int>(hits.size()));
        std::shift_right(place, hits.begin() + count, 1);
        *place = hit;
    }
}

}

namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter) {
    return SphereCast(ray, 0, maxDistance, filter);
}

int RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, const QueryFilter& filter) {
    return SphereCastAll(ray, 0, hits, maxDistance, filter);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter) {
    RaycastHit hit;
    return SphereCastAll(ray, radius, {&hit, 1}, maxDistance, filter) > 0 ? std::optional(hit) : std::nullopt;
}

int SphereCastAll(const Ray& ray, float radius, std::span<RaycastHit> hits, float maxDistance,
                  const QueryFilter& filter) {
    const Ray path{ray.origin, Math::Normalized(ray.direction)};
    const float length = std::min(maxDistance, MaxDistance);
    // Written as a negation so that a length that is not a number ends here too.
    if (path.direction == Vectors::Zero || !(length > 0)) {
        return 0;
    }
    const Vector3 end = path.GetPoint(length);
    const Bounds swept = Bounds::FromMinMax(glm::min(path.origin, end) - radius, glm::max(path.origin, end) + radius);

    int count = 0;
    for (ColliderProxy* proxy : PhysicsWorld::Get().Near(swept)) {
        const auto stretch =
            Geometry::StretchWithin(path, length, {proxy->bounds.center, proxy->bounds.size + 2 * radius});
        if (!stretch || !Sees(filter, *proxy)) {
            continue;
        }
        // Only the stretch inside the bounds is cast, so the fraction is turned back into a
        // distance along the whole path: from 4 to 6, a fraction of 0.25 is 4.5. Cast backwards
        // from 6 to 4, it is 5.5, and the hit is on the far side.
        const auto cast = [&](float from, float to) {
            if (const auto hit = Geometry::Cast(path.GetPoint(from), path.GetPoint(to), radius, proxy->object)) {
                Insert({proxy->collider, hit->point, hit->normal, from + (to - from) * hit->fraction}, hits, count);
            }
        };
        cast(stretch->x, stretch->y);
        if (filter.backFaces) {
            cast(stretch->y, stretch->x);
        }
    }
    return count;
}

int OverlapSphere(Vector3 center, float radius, std::span<Collider*> found, const QueryFilter& filter) {
    const btSphereShape sphere(radius);
    const btTransform pose = ToBullet(Placement{center});
    int count = 0;
    for (const ColliderProxy* proxy : PhysicsWorld::Get().Near({center, Vector3(2 * radius)})) {
        if (count < std::ssize(found) && Sees(filter, *proxy) && Geometry::Overlap(sphere, pose, proxy->object)) {
            found[count++] = proxy->collider;
        }
    }
    return count;
}

bool CheckCylinder(Vector3 base, float radius, float height, const QueryFilter& filter) {
    const Bounds bounds{base + Vectors::Up * (height / 2), {2 * radius, height, 2 * radius}};
    return std::ranges::any_of(PhysicsWorld::Get().Near(bounds), [&](const ColliderProxy* proxy) {
        // Bullet's cylinder stands along y and takes half its size, hence the extents.
        return Sees(filter, *proxy) && Geometry::Overlap(btCylinderShape(ToBullet(bounds.extents())),
                                                         ToBullet(Placement{bounds.center}), proxy->object);
    });
}

}
