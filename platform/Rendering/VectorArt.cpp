/*
 * Turns a drawing made of shapes into a texture by measuring how far each pixel lies from each
 * shape's edge. Rasterize feeds the shapes in order to a Sheet, whose Paint traces a shape into an
 * outline, moves it to pixels, asks for the distances and blends the colours by them. Beside the
 * colours the sheet keeps each pixel's distance to what is painted so far, from which Finish lays
 * the border under the whole drawing at the end.
 */
#include "Rendering/VectorArt.h"

#include "Rendering/Outline.h"

namespace {

Outline Trace(const VectorShape& shape) {
    Outline outline;
    if (shape.circle) {
        outline.Arc(*shape.circle, Vector2(shape.circle->z), 0, 360);
    } else if (shape.ellipse) {
        outline.Arc(*shape.ellipse, {shape.ellipse->z, shape.ellipse->w}, 0, 360);
    } else if (shape.rect) {
        const Vector2 size(shape.rect->z, shape.rect->w);
        // The radius stops at half the shorter side, so opposite corners cannot overlap. A rect of
        // 60 by 45 at (20, 45) with radius 10 gets arc centres from (30, 55) to (70, 80); a radius
        // of 100 would be cut to 22.5.
        const Vector2 radii(std::min({shape.radius, size.x / 2, size.y / 2}));
        const Vector2 min = Vector2(*shape.rect) + radii;
        const Vector2 max = Vector2(*shape.rect) + size - radii;
        outline.Arc({max.x, min.y}, radii, 0, 90);
        outline.Arc(max, radii, 90, 180);
        outline.Arc({min.x, max.y}, radii, 180, 270);
        outline.Arc(min, radii, 270, 360);
        outline.Close();
    } else if (!shape.arc.empty()) {
        const Vector2 center(shape.arc[0], shape.arc[1]);
        outline.Arc(center, Vector2(shape.arc[2]), shape.arc[3], shape.arc[4]);
        // Going back to the centre makes a wedge; without a fill the arc stays open, so a stroke
        // does not run along its straight sides.
        if (shape.fill) {
            outline.LineTo(center);
            outline.Close();
        }
    } else if (!shape.star.empty()) {
        // Outer and inner corners take turns, starting with an outer one at the top: a star of
        // five points has ten corners, 36 degrees apart, and `2 + i % 2` picks the outer radius
        // for even ones.
        const int corners = 2 * Math::RoundToInt(shape.star[4]);
        for (int i = 0; i < corners; ++i) {
            const float angle = 2 * Math::Pi * float(i) / float(corners);
            outline.LineTo(Vector2(shape.star[0], shape.star[1]) +
                           Vector2(std::sin(angle), -std::cos(angle)) * shape.star[2 + i % 2]);
        }
        outline.Close();
    } else if (!shape.path.empty()) {
        outline = Outline::Parse(shape.path).value_or(Outline());
    } else {
        const std::vector<float>& numbers = shape.line.empty() ? shape.polygon : shape.line;
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
            outline.LineTo({numbers[i], numbers[i + 1]});
        }
        if (shape.line.empty()) {
            outline.Close();
        }
    }
    return outline;
}

/// A picture being painted, in premultiplied colours.
class Sheet {
public:
    // The members are initialised in the order of their declaration, which matters here: the
    // colours need the size, and the distances need the colours and the border's reach. Distances
    // start one pixel beyond that reach, where the border's coverage is 0, so pixels that no shape
    // comes near stay clear. The art is held by reference and must outlive the sheet.
    Sheet(const VectorArt& art, float scale)
        : _art(art),
          _scale(scale),
          _size(glm::max(glm::round(art.size * scale), 1.0f)),
          _colors(std::size_t(_size.x) * _size.y, Colors::Clear),
          _borderReach(art.outline ? art.outlineWidth * scale : 0),
          _nearest(_colors.size(), _borderReach + 1) {}

    void Paint(const VectorShape& shape, bool flipped) {
        Outline outline = Trace(shape);
        const Vector2 heights = Place(outline, shape.rotate, flipped);
        // An eraser without a stroke cuts out its whole inside even if it has no fill; one with
        // just a stroke cuts only the stroked band.
        const bool filled = shape.fill || (shape.erase && !shape.stroke);
        // A rect has already used its radius for its corners in Trace, so it must not grow by it
        // as well.
        const float grow = filled && !shape.rect ? shape.radius * _scale : 0;
        const float halfStroke = shape.stroke ? shape.width * _scale / 2 : 0;
        // Beyond this distance neither the shape, its soft edge nor the border can touch a pixel,
        // so the loop skips it.
        const float reach = grow + halfStroke + _borderReach + 1;
        const std::vector<float> distances = outline.Distances(_size, reach + 1, filled);

        for (std::size_t i = 0; i < _colors.size(); ++i) {
            if (distances[i] >= reach) {
                continue;
            }
            const float toEdge = distances[i] - grow;
            if (shape.erase) {
                _colors[i] = _colors[i] * (1 - Coverage(toEdge - halfStroke));
                // What remains is at least as far away as the edge of the cut. Five pixels deep
                // inside a hole the distance becomes 5 or more, so the border follows the rim of
                // the hole too.
                _nearest[i] = std::max(_nearest[i], halfStroke - toEdge);
                continue;
            }
            if (shape.fill) {
                const std::size_t row = i / _size.x;
                // Rows count from the bottom, so this is 1 at the shape's highest point, which
                // gets `fill`, and 0 at its lowest, which gets `fillTo`.
                const float up = Math::InverseLerp(heights.x, heights.y, float(row));
                Lay(i, Math::Lerp(shape.fillTo.value_or(*shape.fill), *shape.fill, up), toEdge);
            }
            if (shape.stroke) {
                // Taking the absolute distance gives a band on both sides of the edge. It is laid
                // after the fill, so its inner half covers the fill.
                Lay(i, *shape.stroke, std::abs(toEdge) - halfStroke);
            }
            _nearest[i] = std::min(_nearest[i], toEdge - halfStroke);
        }
    }

    std::shared_ptr<Texture> Finish() const {
        std::vector<Pixel> pixels(_colors.size());
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            Color color = _colors[i];
            if (_art.outline) {
                // The border goes beneath: it gets only the share that the drawing's own alpha
                // leaves open.
                color = color + Premultiplied(*_art.outline) * (Coverage(_nearest[i] - _borderReach) * (1 - color.a));
            }
            // Pixel holds straight alpha, so the premultiplied colour is divided back; clear
            // pixels keep their zeros, as there is nothing to divide by.
            if (color.a > 0) {
                pixels[i] = Pixel::From({color.r / color.a, color.g / color.a, color.b / color.a, color.a});
            }
        }
        auto picture = std::make_shared<Texture>(_size.x, _size.y);
        picture->SetPixels(pixels);
        return picture;
    }

private:
    // Softens edges over one pixel: 1 from half a pixel inside, 0.5 right on the edge, 0 from half
    // a pixel outside.
    static float Coverage(float distance) { return Math::Clamp01(0.5f - distance); }
    static Color Premultiplied(Color color) { return Color{color.r, color.g, color.b} * color.a; }

    /// Moves the outline from the sheet's units to pixels, with y up. Returns its lowest and highest y.
    Vector2 Place(Outline& outline, float degrees, bool flipped) const {
        const float sin = std::sin(degrees * Math::Deg2Rad);
        const float cos = std::cos(degrees * Math::Deg2Rad);
        Vector2 heights(_size.y, 0);
        for (std::vector<Vector2>& contour : outline.contours) {
            for (Vector2& point : contour) {
                const Vector2 offset = point - _art.size / 2.0f;
                const Vector2 turned(offset.x * cos - offset.y * sin, offset.x * sin + offset.y * cos);
                // The flip comes after the turn, so a mirrored shape is the mirror image of the
                // turned one. On a sheet of 100 by 100 at scale 2, the unturned point (10, 10)
                // lands at (20, 180), or at (180, 180) when flipped.
                point = turned * Vector2(flipped ? -_scale : _scale, -_scale) + Vector2(_size) / 2.0f;
                heights = {std::min(heights.x, point.y), std::max(heights.y, point.y)};
            }
        }
        return heights;
    }

    void Lay(std::size_t pixel, Color color, float distance) {
        const Color over = Premultiplied(color) * Coverage(distance);
        _colors[pixel] = over + _colors[pixel] * (1 - over.a);
    }

    const VectorArt& _art;
    float _scale;
    Vector2Int _size;
    std::vector<Color> _colors;
    float _borderReach;
    std::vector<float> _nearest; // distance to anything painted
};

}

void VectorShape::Describe(Fields& fields) {
    fields("circle", circle);
    fields("ellipse", ellipse);
    fields("rect", rect);
    fields("polygon", polygon);
    fields("line", line);
    fields("arc", arc);
    fields("star", star);
    fields("path", path);
    fields("fill", fill);
    fields("fillTo", fillTo);
    fields("stroke", stroke);
    fields("width", width);
    fields("radius", radius);
    fields("rotate", rotate);
    fields("mirror", mirror);
    fields("erase", erase);

    // Trace takes the first kind it finds and treats what is left as a polygon, and it reads arcs
    // and stars by fixed index, so it leans on these checks.
    const std::array kinds{circle.has_value(), ellipse.has_value(), rect.has_value(), !polygon.empty(),
                           !line.empty(),      !arc.empty(),        !star.empty(),    !path.empty()};
    fields.Require(std::ranges::count(kinds, true) == 1,
                   "a shape is one of circle, ellipse, rect, polygon, line, arc, star and path");
    fields.Require(polygon.size() % 2 == 0 && line.size() % 2 == 0, "points take two numbers each");
    fields.Require(arc.empty() || arc.size() == 5, "an arc takes five numbers");
    fields.Require(star.empty() || star.size() == 5, "a star takes five numbers");
    fields.Require(Outline::Parse(path).has_value(), "the path is malformed");
    fields.Require(fill || stroke || erase, "a shape needs a fill or a stroke");
}

void VectorArt::Describe(Fields& fields) {
    fields("size", size);
    fields("shapes", shapes);
    fields("outline", outline);
    fields("outlineWidth", outlineWidth);
    fields.Require(size.x > 0 && size.y > 0, "size must be above 0");
}

std::shared_ptr<Texture> VectorArt::Rasterize(float pixelsPerUnit) const {
    Sheet sheet(*this, pixelsPerUnit);
    for (const VectorShape& shape : shapes) {
        sheet.Paint(shape, false);
        // The mirrored copy follows at once, so later shapes cover or erase both halves alike.
        if (shape.mirror) {
            sheet.Paint(shape, true);
        }
    }
    return sheet.Finish();
}
