#pragma once

#include "Core/Math.h"

#include <span>
#include <vector>

/// The bare surface of a simple solid, centred on the origin, with triangles clockwise from outside.
struct Solid {
    struct Point {
        Vector3 position;
        Vector3 normal;
    };

    std::vector<Point> points;
    std::vector<int> indexes;
};

/// The solids that models are composed of. Bevels are shaded as if they were round.
namespace Primitives {

Solid Box(Vector3 size, float bevel);
/// `taper` is the top's diameter as a share of the bottom's; 0 makes a cone.
Solid Cylinder(float diameter, float height, float taper, float bevel, int sides);
/// One unit across.
Solid Sphere(int sides);
/// The upper half of a sphere, one unit across and one high, open below.
Solid Dome(int sides);
/// Lying flat; the diameter is that of the tube's middle.
Solid Torus(float diameter, float thickness, int sides);
/// Turns a profile of radius and height, bottom first, about the y axis. A repeated point makes a crease.
Solid Lathe(std::span<const Vector2> profile, int sides);
/// Gives depth along z to an outline, all of which can be seen from the average of its corners.
Solid Prism(std::span<const Vector2> outline, float depth);

}
