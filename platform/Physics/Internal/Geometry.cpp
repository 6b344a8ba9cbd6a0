/*
 * Turns collider forms into Bullet shapes, rescales those shapes in place, and answers casts,
 * overlaps and distances for one pair at a time. Both the overlap tests and AddGaps go through
 * ForEachGap, which measures once against a convex shape and once for each nearby triangle of a
 * surface. Nothing is kept between calls; poses come from the arguments or the collision objects.
 */
#include "Physics/Internal/Geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace Geometry {
namespace {

/// The radius by which edges are rounded.
constexpr float EdgeMargin = 0.01f;
// Keeps a flat box from having no thickness, and keeps Resize from dividing by 0.
constexpr float MinExtent = 1e-4f;
constexpr float StretchPadding = 0.1f;

std::shared_ptr<btCollisionShape> MakeBox(Vector3 extents) {
    auto box = std::make_shared<btBoxShape>(ToBullet(glm::max(extents, MinExtent)));
    // Bullet takes a box's margin out of its inside, so the outer size stays the same. A tiny box
    // may already have a smaller margin, which is kept.
    box->setMargin(std::min(box->getMargin(), EdgeMargin));
    return box;
}

std::shared_ptr<btCollisionShape> MakeCapsule(Vector3 extents, int axis) {
    // The extents are half sizes with the caps included, while Bullet wants the length between the
    // caps' centres. Extents of (0.5, 1.5, 0.5) along axis 1 give a radius of 0.5 and a length of
    // 2.
    const float radius = extents[(axis + 1) % 3];
    const float length = 2 * (extents[axis] - radius);
    switch (axis) {
    case 0:
        return std::make_shared<btCapsuleShapeX>(radius, length);
    case 1:
        return std::make_shared<btCapsuleShape>(radius, length);
    default:
        return std::make_shared<btCapsuleShapeZ>(radius, length);
    }
}

std::shared_ptr<btCollisionShape> MakeHull(const CollisionMesh& mesh, Vector3 scale) {
    auto hull = std::make_shared<btConvexHullShape>();
    hull->setMargin(EdgeMargin);
    for (const Vector3& vertex : mesh.vertices) {
        // False puts off the bounds, which are then computed once for all points below.
        hull->addPoint(ToBullet(vertex * scale), false);
    }
    hull->recalcLocalAabb();
    return hull;
}

std::shared_ptr<btCollisionShape> MakeSurface(const CollisionMesh& mesh, Vector3 scale) {
    struct Surface {
        btTriangleMesh triangles;
        std::optional<btBvhTriangleMeshShape> shape;
    };
    const auto surface = std::make_shared<Surface>();
    const auto corner = [&](std::size_t i) { return ToBullet(mesh.vertices[mesh.triangles[i]] * scale); };
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        surface->triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    // Bullet's mesh shape only points to its triangles. The returned pointer leads to the shape
    // but shares ownership of the whole Surface, so both live equally long, and the shape,
    // declared last, is destroyed first.
    return {surface, &surface->shape.emplace(&surface->triangles, true)};
}

/// Exact, where the general search is millimetres off on a box as large as a floor.
std::optional<CastHit> CastRayAtBox(Vector3 from, Vector3 to, const btBoxShape& box, const btTransform& pose) {
    // In the box's own axes its faces lie at plus and minus the extents. A rigid pose does not
    // change the fraction along the way, so it holds in the world too.
    const Vector3 start = FromBullet(pose.invXform(ToBullet(from)));
    const Vector3 way = FromBullet(pose.invXform(ToBullet(to))) - start;
    const Vector3 extents = FromBullet(box.getHalfExtentsWithMargin());
    for (int axis = 0; axis < 3; ++axis) {
        if (way[axis] == 0) {
            continue;
        }
        Vector3 normal;
        normal[axis] = -glm::sign(way[axis]);
        // Only the face turned against the ray is tried on each axis. With a half size of 1, going
        // from y = 3 to y = -1 gives (1 - 3) / -4 = 0.5, a hit at y = 1. From inside the box that
        // face lies behind the start, the fraction is negative, and there is no hit.
        const float fraction = (normal[axis] * extents[axis] - start[axis]) / way[axis];
        Vector3 onFace = start + way * fraction;
        // The point lies on this face by construction; clearing the axis keeps rounding from
        // failing the test.
        onFace[axis] = 0;
        if (fraction >= 0 && fraction <= 1 && glm::all(glm::lessThanEqual(glm::abs(onFace), extents))) {
            return CastHit{Math::Lerp(from, to, fraction), FromBullet(pose.getBasis() * ToBullet(normal)), fraction};
        }
    }
    return std::nullopt;
}

/// Measures between the shapes' cores, which is far cheaper than finding out how deep an overlap is.
Gap Measure(const btConvexShape& first, const btTransform& firstPose, const btConvexShape& second,
            const btTransform& secondPose) {
    btGjkEpaSolver2::sResults result;
    // Fails when the cores themselves overlap. The empty gap then has a distance of 0, which
    // Overlap counts as touching, and a zero normal.
    if (!btGjkEpaSolver2::Distance(&first, firstPose, &second, secondPose, btVector3(1, 0, 0), result)) {
        return {};
    }
    // The cores leave out the margins, so these come off afterwards and the result may be
    // negative: a sphere of radius 0.5 has a point as its core, and at 0.45 from a triangle it
    // gives -0.05.
    return {Math::Normalized(FromBullet(result.witnesses[0] - result.witnesses[1])),
            result.distance - first.getMargin() - second.getMargin()};
}

template <class Visit>
void ForEachGap(const btConvexShape& shape, const btTransform& pose, const btCollisionObject& other, float reach,
                Visit visit) {
    const btTransform& otherPose = other.getWorldTransform();
    if (other.getCollisionShape()->isConvex()) {
        visit(Measure(shape, pose, static_cast<const btConvexShape&>(*other.getCollisionShape()), otherPose));
        return;
    }
    const auto visitTriangle = [&](const btVector3* corners) {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        visit(Measure(shape, pose, triangle, otherPose));
    };
    struct Visitor final : btTriangleCallback {
        explicit Visitor(decltype(visitTriangle)& function) : function(function) {}
        void processTriangle(btVector3* corners, int, int) override { function(corners); }
        decltype(visitTriangle)& function;
    } visitor(visitTriangle);

    btVector3 min;
    btVector3 max;
    // The triangles are stored in the surface's own axes, so the shape's bounds are taken there.
    // Widened by the reach, they miss no triangle within it but may bring in some beyond, so
    // visitors have to check the distance themselves.
    shape.getAabb(otherPose.inverseTimes(pose), min, max);
    const btVector3 spare(reach, reach, reach);
    static_cast<const btConcaveShape*>(other.getCollisionShape())
        ->processAllTriangles(&visitor, min - spare, max + spare);
}

}

// The extents mean half sizes for a box or capsule, the radius in x for a sphere, and the scale of
// the vertices for the two mesh kinds, which need a mesh.
std::shared_ptr<btCollisionShape> Make(const ColliderShape& shape) {
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        return MakeBox(shape.extents);
    case ColliderShape::Kind::Sphere:
        return std::make_shared<btSphereShape>(shape.extents.x);
    case ColliderShape::Kind::Capsule:
        return MakeCapsule(shape.extents, shape.axis);
    case ColliderShape::Kind::Hull:
        return MakeHull(*shape.mesh, shape.extents);
    case ColliderShape::Kind::Triangles:
        return MakeSurface(*shape.mesh, shape.extents);
    }
    return nullptr;
}

bool Resize(btCollisionShape& shape, const ColliderShape& madeFor, const ColliderShape& wanted) {
    if (wanted.kind != madeFor.kind || wanted.axis != madeFor.axis || wanted.mesh != madeFor.mesh) {
        return false;
    }
    // Bullet scales a shape from the size it was made at, and keeps its margin as it was.
    Vector3 scaling;
    switch (wanted.kind) {
    case ColliderShape::Kind::Box:
        // Measured from the size at making, not from the last resize, so repeated calls do not add
        // up: a half size made as 0.5 and now wanted as 0.25 gives 0.5, whatever came between.
        scaling = glm::max(wanted.extents, MinExtent) / glm::max(madeFor.extents, MinExtent);
        break;
    case ColliderShape::Kind::Sphere:
        scaling = Vector3(wanted.extents.x / madeFor.extents.x);
        break;
    case ColliderShape::Kind::Capsule: {
        // Made from a radius and the length of the part between the two caps.
        const int axis = wanted.axis;
        const int across = (axis + 1) % 3;
        // Bullet divides by the scaling it had, so a length of 0 on either side takes a new shape.
        const float madeLength = madeFor.extents[axis] - madeFor.extents[across];
        const float wantedLength = wanted.extents[axis] - wanted.extents[across];
        if (madeLength <= 0 || wantedLength <= 0) {
            return false;
        }
        // The caps and the part between them scale separately. From a radius of 0.5 and a half
        // length of 1.5 to a radius of 1 with the same half length, it is 2 across and (1.5 - 1) /
        // (1.5 - 0.5) = 0.5 along.
        scaling = Vector3(wanted.extents[across] / madeFor.extents[across]);
        scaling[axis] = wantedLength / madeLength;
        break;
    }
    case ColliderShape::Kind::Hull:
        scaling = wanted.extents / madeFor.extents;
        break;
    case ColliderShape::Kind::Triangles:
        return false;
    }
    shape.setLocalScaling(ToBullet(scaling));
    return true;
}

Bounds BoundsOf(const ColliderShape& shape, const Placement& pose) {
    if (shape.mesh) {
        const auto place = [&](Vector3 vertex) { return pose.position + pose.rotation * (vertex * shape.extents); };
        // The first vertex starts the bounds, so the mesh must have at least one.
        Bounds bounds{place(shape.mesh->vertices.front())};
        for (const Vector3& vertex : shape.mesh->vertices) {
            bounds.Encapsulate(place(vertex));
        }
        return bounds;
    }
    // A rounded shape is a core widened by its radius, and turning affects only the core. Capsule
    // extents of (0.5, 1.5, 0.5) leave a core of (0, 1, 0); laid along x, that gives half sizes of
    // (1.5, 0.5, 0.5).
    const float radius = shape.kind == ColliderShape::Kind::Box ? 0 : shape.extents[(shape.axis + 1) % 3];
    const Vector3 core = shape.extents - radius;
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vector3 extents = glm::abs(axes[0]) * core.x + glm::abs(axes[1]) * core.y + glm::abs(axes[2]) * core.z;
    return {pose.position, (extents + radius) * 2.0f};
}

std::optional<Vector2> StretchWithin(const Ray& ray, float length, const Bounds& bounds) {
    const Vector3 toMin = bounds.min() - StretchPadding - ray.origin;
    const Vector3 toMax = bounds.max() + StretchPadding - ray.origin;
    Vector2 stretch(0, length);
    for (int axis = 0; axis < 3; ++axis) {
        if (ray.direction[axis] != 0) {
            const float a = toMin[axis] / ray.direction[axis];
            const float b = toMax[axis] / ray.direction[axis];
            // Each axis narrows the stretch to the part between its two planes; min and max sort
            // them for rays that run backwards. Along +x from the origin, bounds from 2 to 4 give
            // 1.9 to 4.1 with the padding.
            stretch = {std::max(stretch.x, std::min(a, b)), std::min(stretch.y, std::max(a, b))};
        } else if (toMin[axis] > 0 || toMax[axis] < 0) {
            // Parallel to these planes and outside them, the ray can never get in.
            return std::nullopt;
        }
    }
    return stretch.x < stretch.y ? std::optional(stretch) : std::nullopt;
}

std::optional<CastHit> Cast(Vector3 from, Vector3 to, float radius, btCollisionObject& target) {
    if (radius <= 0 && target.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        return CastRayAtBox(from, to, static_cast<btBoxShape&>(*target.getCollisionShape()),
                            target.getWorldTransform());
    }
    const btTransform start = ToBullet(Placement{from});
    const btTransform end = ToBullet(Placement{to});
    const auto resultOf = [](const auto& hit) -> std::optional<CastHit> {
        if (!hit.hasHit()) {
            return std::nullopt;
        }
        return CastHit{FromBullet(hit.m_hitPointWorld), FromBullet(hit.m_hitNormalWorld), hit.m_closestHitFraction};
    };

    if (radius <= 0) {
        btCollisionWorld::ClosestRayResultCallback hit(start.getOrigin(), end.getOrigin());
        // Triangles that face away from the ray are passed over, so a surface is hit from its
        // front only.
        hit.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
        btCollisionWorld::rayTestSingle(start, end, &target, target.getCollisionShape(), target.getWorldTransform(),
                                        hit);
        return resultOf(hit);
    }
    const btSphereShape sphere(radius);
    // A sphere that already touches the target at its start reports no hit, rather than one at
    // fraction 0.
    if (Overlap(sphere, start, target)) {
        return std::nullopt;
    }
    btCollisionWorld::ClosestConvexResultCallback hit(start.getOrigin(), end.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, start, end, &target, target.getCollisionShape(),
                                        target.getWorldTransform(), hit, 0);
    // The point is where the surfaces meet; the sphere's centre at that moment lies at the
    // fraction between the two ends.
    return resultOf(hit);
}

bool Overlap(const btConvexShape& shape, const btTransform& pose, const btCollisionObject& other) {
    bool overlap = false;
    ForEachGap(shape, pose, other, 0, [&](const Gap& gap) { overlap |= gap.distance <= 0; });
    return overlap;
}

bool Overlap(const btCollisionObject& first, const btCollisionObject& second) {
    if (first.getCollisionShape()->isConvex()) {
        return Overlap(static_cast<const btConvexShape&>(*first.getCollisionShape()), first.getWorldTransform(),
                       second);
    }
    // The test needs a convex shape first, so the two are swapped if only the second is one. That
    // call takes the branch above and goes no deeper.
    return second.getCollisionShape()->isConvex() && Overlap(second, first);
}

void AddGaps(const btCollisionObject& convex, const btCollisionObject& other, float reach, std::vector<Gap>& gaps) {
    // The first object must have a convex shape, as the cast does not check it. Gaps are appended,
    // so those already in the list stay.
    const auto& shape = static_cast<const btConvexShape&>(*convex.getCollisionShape());
    ForEachGap(shape, convex.getWorldTransform(), other, reach, [&](const Gap& gap) {
        if (gap.distance < reach) {
            gaps.push_back(gap);
        }
    });
}

}
