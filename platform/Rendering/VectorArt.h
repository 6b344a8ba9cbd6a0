#pragma once

#include "Core/Fields.h"
#include "Rendering/Texture.h"

/// One shape of a drawing. Exactly one of the first eight fields says what it is.
struct VectorShape {
    /// Centre x, centre y, radius.
    std::optional<Vector3> circle;
    /// Centre x, centre y, radius across, radius down.
    std::optional<Vector4> ellipse;
    /// Left, top, width, height; `radius` rounds its corners.
    std::optional<Vector4> rect;
    /// x, y, x, y...; `radius` grows it by that much, which rounds its corners.
    std::vector<float> polygon;
    /// x, y, x, y...; open, so it takes a `stroke`.
    std::vector<float> line;
    /// Centre x, centre y, radius, from, to, in degrees clockwise from the top. Stroked it is an arc, filled a wedge.
    std::vector<float> arc;
    /// Centre x, centre y, outer radius, inner radius, number of points.
    std::vector<float> star;
    /// SVG path data with the commands M, L, H, V, Q, C and Z, in either case.
    std::string path;

    std::optional<Color> fill;
    /// Makes the fill a gradient, from `fill` at the top to this at the bottom.
    std::optional<Color> fillTo;
    /// Centred on the edge, with round ends and joins.
    std::optional<Color> stroke;
    float width = 6;
    float radius = 0;
    /// Degrees clockwise about the middle of the drawing.
    float rotate = 0;
    /// Also drawn flipped left to right.
    bool mirror = false;
    /// Cuts the shape out of what lies below.
    bool erase = false;

    void Describe(Fields& fields);
};

/// A drawing made of shapes, later ones on top, on a sheet whose origin is at the top left, with y down.
///
///     { "size": [100, 100], "outline": "ink", "outlineWidth": 4,
///       "shapes": [ { "rect": [20, 45, 60, 45], "radius": 10, "fill": "sun" },
///                   { "path": "M35 45 V32 C35 10 65 10 65 32 V45", "stroke": "white", "width": 9 } ] }
struct VectorArt {
    Vector2 size{100, 100};
    std::vector<VectorShape> shapes;
    /// A border round the whole drawing, for which the sheet must leave room.
    std::optional<Color> outline;
    float outlineWidth = 4;

    void Describe(Fields& fields);
    std::shared_ptr<Texture> Rasterize(float pixelsPerUnit) const;
};
