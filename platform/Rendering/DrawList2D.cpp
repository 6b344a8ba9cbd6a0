/*
 * Turns boxes, pictures, letters and raw triangles into one list of vertices and indexes, split
 * into runs by texture. Boxes, pictures and letters become a Quad, which AddQuad cuts to its fill;
 * raw triangles skip that step. Both end in AddPolygon, which applies the transform, the clip, the
 * opacity and the grayscale in force at that moment, so these must be set before the shape is
 * added. Shapes stay in the order of the calls, which decides what lies on top.
 */
#include "Rendering/DrawList2D.h"

#include "Core/App.h"
#include "Rendering/Fonts.h"

namespace {

constexpr float MaxOutlineWidth = 0.15f;
/// Room round a box for its smoothed edge, as a share of its shorter side, and at most in its own units.
constexpr float EdgeMarginShare = 0.04f;
constexpr float MaxEdgeMargin = 2;

Vector2 Direction(float degrees) {
    return {std::cos(degrees * Math::Deg2Rad), std::sin(degrees * Math::Deg2Rad)};
}
// A quarter turn anticlockwise, so the result points to the side where angles grow.
Vector2 LeftOf(Vector2 direction) {
    return {-direction.y, direction.x};
}

}

struct DrawList2D::Quad {
    Rect rect;
    /// How far past the rectangle pixels are drawn.
    float margin = 0;
    const Texture* texture = nullptr;
    Rect uv;
    Color top;
    Color bottom;
    /// What all its vertices share.
    Vertex look;
};

/// A convex polygon that can be cut by straight lines.
class DrawList2D::Polygon {
public:
    struct Corner {
        Vector3 position;
        Vector2 uv;
        Vector2 local;
        Color color;
    };

    // A straight cut adds at most one corner to a convex polygon, so 4 + 2 + 4 corners fit. A
    // corner past the end of the array is dropped.
    void Add(const Corner& corner) {
        if (_count < _corners.size()) {
            _corners[_count++] = corner;
        }
    }

    std::span<Corner> corners() { return std::span(_corners).first(_count); }

    /// Keeps the side of the line through the point that the normal points to.
    void Keep(Vector2 point, Vector2 normal) {
        const auto side = [&](const Corner& corner) { return glm::dot(Vector2(corner.position) - point, normal); };
        // Most useful for shapes wholly inside a clip, which need no copy. An empty polygon leaves
        // here too.
        if (std::ranges::all_of(corners(), [&](const Corner& corner) { return side(corner) >= 0; })) {
            return;
        }
        // The corners are rewritten in place, so the loop has to read from a copy.
        const Polygon whole = *this;
        _count = 0;
        for (std::size_t i = 0; i < whole._count; ++i) {
            const Corner& from = whole._corners[i];
            const Corner& to = whole._corners[(i + 1) % whole._count];
            if (side(from) >= 0) {
                Add(from);
            }
            if ((side(from) >= 0) != (side(to) >= 0)) {
                // The two sides differ in sign here, so the divisor is never 0. Sides of 3 and -1
                // give t = 0.75, and all that a corner carries is mixed at that point.
                const float t = side(from) / (side(from) - side(to));
                Add({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
                     glm::mix(from.local, to.local, t), Math::Lerp(from.color, to.color, t)});
            }
        }
    }

private:
    std::array<Corner, 10> _corners; // a quad, two cuts of a fill and four of a clip
    std::size_t _count = 0;
};

// Clips are kept in the list's own coordinates, already cut by the one before, so AddPolygon needs
// to look only at the last. A turned rectangle clips to the upright box around it.
void DrawList2D::PushClip(const Rect& rect) {
    const Bounds box = Bounds{{rect.center(), 0}, {rect.size, 0}}.Transformed(_transform);
    Vector2 min = box.min();
    Vector2 max = box.max();
    if (!_clips.empty()) {
        min = glm::max(min, _clips.back().min());
        max = glm::min(max, _clips.back().max());
    }
    // Clips that do not overlap would give a max below the min. Raising it makes an empty clip
    // instead of one with a negative size.
    _clips.push_back(Rect::FromMinMax(min, glm::max(min, max)));
}

void DrawList2D::AddBox(const Rect& rect, const BoxStyle& style) {
    const float shorterSide = std::min(rect.width(), rect.height());
    const float margin = std::min(shorterSide * EdgeMarginShare, MaxEdgeMargin);
    // The radius is capped at half the shorter side: a box of 100 by 40 with a radius of 50 gets
    // 20, which makes it a capsule.
    const Vertex shape{.halfSize = rect.size / 2.0f, .radius = std::min(style.radius, shorterSide / 2)};

    // The shadow goes in first, so that the box covers it. It takes the same fill, and so is cut
    // along with the box.
    if (style.shadowColor.a > 0) {
        Quad shadow{.rect = {rect.position + style.shadowOffset, rect.size},
                    .margin = margin + style.shadowBlur,
                    .top = style.shadowColor,
                    .bottom = style.shadowColor,
                    .look = shape};
        shadow.look.blur = 2 * style.shadowBlur;
        AddQuad(shadow, style.fill);
    }

    Quad box{.rect = rect,
             .margin = margin,
             .top = style.color,
             .bottom = style.bottomColor.value_or(style.color),
             .look = shape};
    if (style.borderWidth > 0) {
        box.look.border = style.borderWidth;
        // The border's colour is faded here because AddPolygon fades only the colours of the
        // corners, and copies the shared look as it is.
        box.look.borderColor = Pixel::From(Faded(style.borderColor));
    }
    AddQuad(box, style.fill);

    const bool opaque = style.color.a >= 1 && style.bottomColor.value_or(style.color).a >= 1 && _opacity >= 1;
    const bool whole = style.radius <= 0 && (style.fill.method == FillMethod::None || style.fill.amount >= 1);
    // With no turn and no mirroring, the two placed corners are still the min and max of the
    // rectangle that Hides compares.
    const bool upright = _transform[0][1] == 0 && _transform[1][0] == 0 && _transform[0][0] > 0 && _transform[1][1] > 0;
    if (opaque && whole && upright && _clips.empty()) {
        const auto place = [&](Vector2 point) { return Vector2(_transform * Vector4(point, 0, 1)); };
        _opaqueBoxes.push_back(Rect::FromMinMax(place(rect.min()), place(rect.max())));
    }
}

bool DrawList2D::Hides(const Rect& rect) const {
    // A single box has to cover the whole rectangle. Two that cover it only together do not count.
    return std::ranges::any_of(_opaqueBoxes, [&](const Rect& box) {
        return box.min().x <= rect.min().x && box.min().y <= rect.min().y && box.max().x >= rect.max().x &&
               box.max().y >= rect.max().y;
    });
}

void DrawList2D::AddSprite(const Rect& rect, const Sprite& sprite, Color color, const Fill& fill) {
    AddPicture(rect, sprite.region().texture, sprite.region().uv, color, fill);
}

void DrawList2D::AddTexture(const Rect& rect, const Texture& texture, Color color, const Rect& uv) {
    AddPicture(rect, &texture, uv, color, {});
}

void DrawList2D::AddText(const TextLayout& layout, Vector2 origin, const TextPaint& paint) {
    // Each layer is drawn whole, so that no letter's outline covers its neighbour.
    const float outline = Math::Clamp(paint.outlineWidth, 0, MaxOutlineWidth);
    // Carries the text's own alpha over to its shadow, outline and icons, so that they fade with
    // the letters.
    const Color fade{.a = paint.color.a};
    if (paint.shadowColor.a > 0) {
        AddLetters(layout, origin + paint.shadowOffset * layout.fontSize(), paint.shadowColor * fade, outline, false);
    }
    if (outline > 0) {
        AddLetters(layout, origin, paint.outlineColor * fade, outline, false);
    }
    AddLetters(layout, origin, paint.color, 0, true);
    for (const TextLayout::Item& item : layout.items()) {
        if (item.icon) {
            AddSprite({origin + item.place.position, item.place.size}, *item.icon, fade);
        }
    }
}

void DrawList2D::AddTriangles(std::span<const Vertex2D> vertices, std::span<const std::uint16_t> indexes,
                              const Texture* texture) {
    // One or two indexes left over at the end are ignored. Each index must be below the number of
    // vertices, since the lookup does not check it.
    for (std::size_t first = 0; first + 3 <= indexes.size(); first += 3) {
        Polygon triangle;
        for (const std::uint16_t index : indexes.subspan(first, 3)) {
            const Vertex2D& vertex = vertices[index];
            triangle.Add({{vertex.position, 0}, vertex.uv, {}, vertex.color.color()});
        }
        // The corners all keep a local position of 0, the middle of this box, so its edge cuts
        // nothing off the triangle.
        AddPolygon(triangle, {.halfSize = {1, 1}}, texture);
    }
}

void DrawList2D::Clear() {
    _transform = Matrix4(1);
    _opacity = 1;
    _grayscale = false;
    _clips.clear();
    _opaqueBoxes.clear();
    _vertices.clear();
    _indexes.clear();
    _runs.clear();
}

void DrawList2D::AddPicture(const Rect& rect, const Texture* texture, const Rect& uv, Color color, const Fill& fill) {
    // The box that cuts it is larger than the picture, whose own alpha makes its edge.
    AddQuad(
        {.rect = rect, .texture = texture, .uv = uv, .top = color, .bottom = color, .look = {.halfSize = rect.size}},
        fill);
}

void DrawList2D::AddLetters(const TextLayout& layout, Vector2 origin, Color color, float grow, bool useTagColors) {
    Fonts& fonts = App::Get<Fonts>();
    for (const TextLayout::Item& item : layout.items()) {
        if (!item.glyph) {
            continue;
        }
        const TextureRegion& field = fonts.FieldOf(*item.glyph);
        const Rect& box = item.glyph->box;
        const float size = layout.fontSize();
        // A colour from a tag replaces the paint's, but is still multiplied by its alpha, so faded
        // text fades as a whole. Shadows and outlines ignore tags.
        const Color ink = useTagColors && item.color ? *item.color * Color{.a = color.a} : color;
        AddQuad({.rect = {origin + item.place.position + box.position * size, box.size * size},
                 .texture = field.texture,
                 .uv = field.uv,
                 .top = ink,
                 .bottom = ink,
                 .look = {.radius = grow * size, .fieldRange = 2 * Fonts::FieldReach * size}});
    }
}

void DrawList2D::AddQuad(const Quad& quad, const Fill& fill) {
    const Rect& rect = quad.rect;
    const bool inked = quad.top.a > 0 || quad.bottom.a > 0 || quad.look.borderColor.a > 0;
    const bool partial = fill.method != FillMethod::None && fill.amount < 1;
    // The size test is written as a negation so that a NaN is turned away as well.
    if (!inked || _opacity <= 0 || !(rect.width() > 0 && rect.height() > 0) || (partial && fill.amount <= 0)) {
        return;
    }

    Polygon polygon;
    // The corners go round the edge in order, as both the cuts and the fan of triangles need. The
    // margin widens the quad, while the texture still spans all of it.
    for (const Vector2& unit : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 local = (unit - 0.5f) * (rect.size + 2 * quad.margin);
        polygon.Add({{rect.center() + local, 0},
                     quad.uv.position + quad.uv.size * unit,
                     local,
                     unit.y > 0 ? quad.top : quad.bottom});
    }

    if (partial && fill.method == FillMethod::Radial) {
        // A sector of up to half a turn is convex; a larger one is drawn as two.
        const float turn = fill.reversed ? 1.0f : -1.0f;
        const float sweep = 360 * fill.amount;
        // With an amount of 0.75 from 90 degrees, the sweep is 270: the first sector is the right
        // half, and the second runs on clockwise through the lower-left quarter. Up to half a
        // turn, the second is skipped.
        for (const float from : {0.0f, 180.0f}) {
            if (from < sweep) {
                Polygon sector = polygon;
                sector.Keep(rect.center(), LeftOf(Direction(fill.startAngle + turn * from)) * turn);
                sector.Keep(rect.center(),
                            LeftOf(Direction(fill.startAngle + turn * std::min(sweep, from + 180))) * -turn);
                AddPolygon(sector, quad.look, quad.texture);
            }
        }
        return;
    }
    if (partial) {
        const Vector2 axis = fill.method == FillMethod::Horizontal ? Vector2(1, 0) : Vector2(0, 1);
        const Vector2 forwards = fill.reversed ? -axis : axis;
        // The cut is measured from the centre. At a width of 100 and an amount of 0.25 it lies 25
        // left of the centre, and the part to its left stays; reversed, it lies 25 to the right,
        // and the right part stays.
        polygon.Keep(rect.center() + forwards * rect.size * (fill.amount - 0.5f), -forwards);
    }
    AddPolygon(polygon, quad.look, quad.texture);
}

void DrawList2D::AddPolygon(Polygon polygon, const Vertex& shared, const Texture* texture) {
    for (Polygon::Corner& corner : polygon.corners()) {
        // Comes before the clipping, because clips are in the list's coordinates. The polygon is a
        // copy, so the caller's can be used again.
        corner.position = _transform * Vector4(corner.position, 1);
    }
    if (!_clips.empty()) {
        polygon.Keep(_clips.back().min(), {1, 0});
        polygon.Keep(_clips.back().min(), {0, 1});
        polygon.Keep(_clips.back().max(), {-1, 0});
        polygon.Keep(_clips.back().max(), {0, -1});
    }
    const auto count = static_cast<std::uint32_t>(polygon.corners().size());
    // Nothing has been stored yet, so a shape that is clipped away leaves no vertices and no run.
    if (count < 3) {
        return;
    }

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Polygon::Corner& corner : polygon.corners()) {
        Vertex& vertex = _vertices.emplace_back(shared);
        vertex.position = corner.position;
        vertex.uv = corner.uv;
        vertex.local = corner.local;
        vertex.color = Pixel::From(Faded(corner.color));
        vertex.textured = texture ? 1 : 0;
        vertex.grayscale = _grayscale ? 1 : 0;
    }
    // A fan from the first corner, which works because the polygon is convex: four corners give 0
    // 1 2 and 0 2 3.
    for (std::uint32_t i = 2; i < count; ++i) {
        _indexes.insert(_indexes.end(), {first, first + i - 1, first + i});
    }

    // Plain shapes join any run. A box, a picture from page A and another box make one run, and a
    // picture from page B then starts the next.
    if (_runs.empty() || !_runs.back().Accepts(texture)) {
        _runs.emplace_back();
    }
    _runs.back().Extend({texture, static_cast<int>(count - 2) * 3});
}
