#pragma once

#include "Physics/Collider.h"

#include <btBulletCollisionCommon.h>

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(const Placement& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// Tests on single shapes.
namespace Geometry {

/// The smallest scale that a collider takes on.
inline constexpr float MinScale = 1e-3f;

struct CastHit {
    Vector3 point;
    Vector3 normal;
    float fraction = 0;
};

/// The free space between two shapes.
struct Gap {
    /// From the second shape towards the first; zero if they are too deep in each other to tell.
    Vector3 normal;
    float distance = 0;
};

std::shared_ptr<btCollisionShape> Make(const ColliderShape& shape);
/// Gives a shape that `Make` made for one form the size of another, as `Make` would have made it; false where the two
/// differ in more than their size, or a triangle surface would be rebuilt anyway.
bool Resize(btCollisionShape& shape, const ColliderShape& madeFor, const ColliderShape& wanted);
Bounds BoundsOf(const ColliderShape& shape, const Placement& pose);

/// From and to which distance the ray is inside the bounds, with a little to spare on both sides.
std::optional<Vector2> StretchWithin(const Ray& ray, float length, const Bounds& bounds);
/// Sweeps a sphere, or with radius 0 a point, against the front faces.
std::optional<CastHit> Cast(Vector3 from, Vector3 to, float radius, btCollisionObject& target);

bool Overlap(const btConvexShape& shape, const btTransform& pose, const btCollisionObject& other);
/// Two triangle surfaces never overlap.
bool Overlap(const btCollisionObject& first, const btCollisionObject& second);
/// Adds the gaps that are narrower than `reach`: one to a convex shape, one to each triangle of a surface.
void AddGaps(const btCollisionObject& convex, const btCollisionObject& other, float reach, std::vector<Gap>& gaps);

}
