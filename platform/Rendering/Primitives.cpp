/*
 * Builds the points and triangles of simple solids. The turned ones describe a cross-section as
 * rims, which Turn sweeps about the y axis into rings and JoinRings ties together. A bevelled box
 * lays down rings of its own, and one without a bevel becomes a prism. Every triangle passes
 * through AddTriangle, so the shapes need not mind their winding, nor the quads that collapse at a
 * pole or a sharp edge.
 */
#include "Rendering/Primitives.h"

namespace {

/// A bevel at least this wide gets a second step, or its outline would look cut.
constexpr float RoundBevel = 0.085f;
constexpr int TorusRings = 6;

/// A point of a profile and its normal, as radius and height.
struct Rim {
    Vector2 position;
    Vector2 normal;
};

Vector2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}
int BevelSteps(float bevel) {
    return bevel >= RoundBevel ? 2 : 1;
}

/// Leaves out a triangle with no area, and winds the others to agree with their normals.
void AddTriangle(Solid& solid, int a, int b, int c) {
    const auto& points = solid.points;
    // The length of the cross product is twice the area. Its direction is held against the sum of
    // all three normals, since on a bend a single one may lean far from the face.
    const Vector3 face = glm::cross(points[b].position - points[a].position, points[c].position - points[a].position);
    if (Math::SqrLength(face) < 1e-14f) {
        return;
    }
    if (glm::dot(face, points[a].normal + points[b].normal + points[c].normal) < 0) {
        std::swap(b, c);
    }
    solid.indexes.insert(solid.indexes.end(), {a, b, c});
}

void AddQuad(Solid& solid, int a, int b, int c, int d) {
    AddTriangle(solid, a, b, c);
    AddTriangle(solid, a, c, d);
}

/// Joins points that were added as closed rings of equal length.
void JoinRings(Solid& solid, int length) {
    // The points must hold nothing but whole rings by now; the last ring starts no band of its
    // own.
    for (int ring = 0; ring + length < std::ssize(solid.points); ring += length) {
        for (int i = 0; i < length; ++i) {
            const int next = (i + 1) % length;
            AddQuad(solid, ring + i, ring + next, ring + length + next, ring + length + i);
        }
    }
}

Solid Turn(std::span<const Rim> profile, int sides) {
    Solid solid;
    for (const Rim& rim : profile) {
        for (int side = 0; side < sides; ++side) {
            // The half step turns walls, not corners, towards the axes: 4 sides put the corners at
            // 45, 135, 225 and 315 degrees.
            const Vector2 out = Direction(2 * Math::Pi * (float(side) + 0.5f) / float(sides));
            const auto around = [&](Vector2 v) { return Vector3(out.x * v.x, v.y, out.y * v.x); };
            solid.points.push_back({around(rim.position), around(rim.normal)});
        }
    }
    JoinRings(solid, sides);
    return solid;
}

// Both ends are included, so `steps` must be above 0. With a radius of 0 the rims share a place
// but not a normal, which shades as a sharp edge.
void AddArc(std::vector<Rim>& profile, Vector2 center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vector2 normal = Direction(Math::Lerp(from, to, float(step) / float(steps)));
        profile.push_back({center + normal * radius, normal});
    }
}

}

Solid Primitives::Box(Vector3 size, float bevel) {
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    if (bevel <= 0) {
        const Vector2 half = Vector2(size) / 2.0f;
        return Prism(std::array{-half, Vector2(half.x, -half.y), half, Vector2(-half.x, half.y)}, size.z);
    }

    // Points are the corners of this inner box, pushed out along their normals by the bevel. Rings
    // climb from bottom to top, and each quarter of a ring rounds one upright edge. A bevel of
    // 0.05 takes one step, which makes 4 rings of 8 points.
    const Vector3 core = size / 2.0f - bevel;
    const int steps = BevelSteps(bevel);
    const auto angle = [&](int quarter, int step) {
        return (float(quarter) + float(step) / float(steps)) * Math::Pi / 2;
    };
    Solid solid;
    for (const int level : {-1, 0}) {
        for (int rise = 0; rise <= steps; ++rise) {
            const Vector2 up = Direction(angle(level, rise));
            for (int quarter = 0; quarter < 4; ++quarter) {
                const Vector3 corner(quarter % 3 == 0 ? 1 : -1, level < 0 ? -1 : 1, quarter < 2 ? 1 : -1);
                for (int step = 0; step <= steps; ++step) {
                    const Vector2 out = Direction(angle(quarter, step));
                    const Vector3 normal(out.x * up.x, up.y, out.y * up.x);
                    solid.points.push_back({corner * core + normal * bevel, normal});
                }
            }
        }
    }
    const int side = steps + 1;
    JoinRings(solid, 4 * side);
    // On the first and last ring `up` is vertical, so each quarter's points have gathered at one
    // corner. One point of each, `side` apart, spans the flat cap.
    for (const int cap : {0, static_cast<int>(solid.points.size()) - 4 * side}) {
        AddQuad(solid, cap, cap + side, cap + 2 * side, cap + 3 * side);
    }
    return solid;
}

Solid Primitives::Cylinder(float diameter, float height, float taper, float bevel, int sides) {
    const float bottom = diameter / 2;
    const float top = bottom * taper;
    // How far the side's normal tilts upwards: a diameter of 2, a taper of 0.5 and a height of 0.5
    // give 45 degrees. Both bevels meet the side at this angle, so its shading runs straight
    // through.
    const float slope = std::atan2(bottom - top, height);
    bevel = std::min({bevel, bottom, top, height / 2});

    std::vector<Rim> profile{{{0, -height / 2}, {0, -1}}};
    AddArc(profile, {bottom - bevel, bevel - height / 2}, bevel, -Math::Pi / 2, slope, BevelSteps(bevel));
    AddArc(profile, {top - bevel, height / 2 - bevel}, bevel, slope, Math::Pi / 2, BevelSteps(bevel));
    profile.push_back({{0, height / 2}, {0, 1}});
    return Turn(profile, sides);
}

Solid Primitives::Sphere(int sides) {
    std::vector<Rim> profile;
    AddArc(profile, {}, 0.5f, -Math::Pi / 2, Math::Pi / 2, sides / 2 + 1);
    return Turn(profile, sides);
}

Solid Primitives::Dome(int sides) {
    std::vector<Rim> profile;
    AddArc(profile, {}, 0.5f, 0, Math::Pi / 2, sides / 4 + 1);
    for (Rim& rim : profile) {
        // Stretches heights of 0 to 0.5 over -0.5 to 0.5. Normals scale by the inverse of the
        // stretch, (1, 1/2), which has the direction of (2, 1).
        rim = {{rim.position.x, 2 * rim.position.y - 0.5f}, Math::Normalized(rim.normal * Vector2(2, 1))};
    }
    return Turn(profile, sides);
}

Solid Primitives::Torus(float diameter, float thickness, int sides) {
    std::vector<Rim> profile;
    // The full turn puts the last rim on top of the first, which closes the tube.
    AddArc(profile, {diameter / 2, 0}, thickness / 2, 0, 2 * Math::Pi, TorusRings);
    return Turn(profile, sides);
}

Solid Primitives::Lathe(std::span<const Vector2> profile, int sides) {
    std::vector<Rim> rims;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // Adds the directions of the segments before and after; a quarter turn clockwise then
        // makes an upward profile face outwards. At a repeated point one of the two is zero and
        // must add nothing: in (0, 0), (1, 0), (1, 0), (1, 1) the middle points get the normals
        // (0, -1) and (1, 0).
        const Vector2 along = Math::Normalized(profile[i] - profile[i == 0 ? i : i - 1]) +
                              Math::Normalized(profile[std::min(i + 1, profile.size() - 1)] - profile[i]);
        rims.push_back({profile[i], Math::Normalized(Vector2(along.y, -along.x))});
    }
    return Turn(rims, sides);
}

Solid Primitives::Prism(std::span<const Vector2> outline, float depth) {
    const int count = static_cast<int>(outline.size());
    Vector2 middle;
    for (const Vector2& corner : outline) {
        middle += corner / float(count);
    }

    Solid solid;
    const auto add = [&](Vector2 point, float side, Vector3 normal) {
        solid.points.push_back({{point, side * depth / 2}, normal});
        return static_cast<int>(solid.points.size()) - 1;
    };
    bool convex = true;
    for (int i = 0; i < count; ++i) {
        const Vector2 from = outline[i];
        const Vector2 to = outline[(i + 1) % count];
        Vector2 out = Math::Normalized(Vector2(to.y - from.y, from.x - to.x));
        // Turned away from the middle, so the outline may run either way round.
        out *= glm::dot(out, from - middle) < 0 ? -1 : 1;
        convex &= glm::dot(out, outline[(i + 2) % count] - to) <= 0;
        const std::array wall{add(from, -1, {out, 0}), add(to, -1, {out, 0}), add(to, 1, {out, 0}),
                              add(from, 1, {out, 0})};
        AddQuad(solid, wall[0], wall[1], wall[2], wall[3]);
    }
    for (const float side : {-1.0f, 1.0f}) {
        // A convex face is fanned from its first corner, where two triangles come out empty and
        // are dropped, so a square takes 2 instead of 4. Any other is fanned from the middle,
        // which must see every corner.
        const int hub = add(convex ? outline[0] : middle, side, {0, 0, side});
        for (const Vector2& corner : outline) {
            add(corner, side, {0, 0, side});
        }
        for (int i = 0; i < count; ++i) {
            AddTriangle(solid, hub, hub + 1 + i, hub + 1 + (i + 1) % count);
        }
    }
    return solid;
}
