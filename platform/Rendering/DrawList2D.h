#pragma once

#include "Rendering/Sprite.h"
#include "Rendering/TextLayout.h"

#include <span>

enum class FillMethod { None, Horizontal, Vertical, Radial };

/// Shows only a part of a box or a picture.
struct Fill {
    FillMethod method = FillMethod::None;
    float amount = 1;
    /// Fills go rightwards, upwards and clockwise, unless reversed.
    bool reversed = false;
    /// Where a radial fill starts, in degrees anticlockwise from the right.
    float startAngle = 90;
};

/// The look of a rounded rectangle. A radius of half its size or more makes it a capsule or a disc.
struct BoxStyle {
    Color color;
    /// Makes it a gradient, from `color` at the top to this.
    std::optional<Color> bottomColor;
    float radius = 0;
    /// The border lies inside the edge. With a clear `color` it makes an outline or a ring.
    float borderWidth = 0;
    Color borderColor;
    Color shadowColor = Colors::Clear;
    Vector2 shadowOffset;
    float shadowBlur = 0;
    Fill fill;
};

/// A corner of a raw triangle.
struct Vertex2D {
    Vector2 position;
    Vector2 uv;
    Pixel color;
};

/// Flat things to draw, later ones on top, with y up. Boxes, sprites and text in any mix cost one draw call. A
/// `DrawQueue` hands lists out, for one frame.
///
///     list.SetTransform(transform()->localToWorld());
///     list.AddBox(rect, {.color = Colors::White, .radius = 24});
///     list.AddText(_layout, rect.position, {.color = Colors::Black});
class DrawList2D {
public:
    /// What the device draws. Every pixel is the texture's, cut to a rounded box or to a letter's distance field.
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        /// From the middle of the box.
        Vector2 local;
        Vector2 halfSize;
        /// Of a box's corners; for a letter, how far it is thickened.
        float radius = 0;
        float border = 0;
        float blur = 0;
        /// For a letter, the length that the range of its distance field spans; else 0.
        float fieldRange = 0;
        float textured = 0;
        float grayscale = 0;
        Pixel color;
        Pixel borderColor;
    };

    /// A run of indexes that share a texture. Null stands for none in particular.
    struct Run {
        const Texture* texture = nullptr;
        int indexCount = 0;

        bool Accepts(const Texture* other) const { return !texture || !other || texture == other; }
        void Extend(const Run& next) {
            texture = next.texture ? next.texture : texture;
            indexCount += next.indexCount;
        }
    };

    /// From the coordinates of what is added next to the list's own: pixels for an overlay.
    void SetTransform(const Matrix4& transform) { _transform = transform; }
    /// Multiplies the alpha of what is added next.
    void SetOpacity(float opacity) { _opacity = opacity; }
    void SetGrayscale(bool grayscale) { _grayscale = grayscale; }
    /// Cuts what is added next to the box around this rectangle, as the current transform places it, and to the clips
    /// pushed before.
    void PushClip(const Rect& rect);
    void PopClip() { _clips.pop_back(); }

    void AddBox(const Rect& rect, const BoxStyle& style);
    void AddSprite(const Rect& rect, const Sprite& sprite, Color color = {}, const Fill& fill = {});
    void AddTexture(const Rect& rect, const Texture& texture, Color color = {}, const Rect& uv = {{0, 0}, {1, 1}});
    /// `origin` is where the lower-left corner of the layout's box goes.
    void AddText(const TextLayout& layout, Vector2 origin, const TextPaint& paint);
    /// A v of 0 is the first row of the texture's pixels. With no texture the triangles are plain.
    void AddTriangles(std::span<const Vertex2D> vertices, std::span<const std::uint16_t> indexes,
                      const Texture* texture = nullptr);

    void Clear();
    bool empty() const { return _indexes.empty(); }
    /// Whether an opaque box that was added unclipped, unturned and unfaded hides all of this rectangle of the list's
    /// own coordinates: the screen's pixels, for an overlay.
    bool Hides(const Rect& rect) const;
    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& indexes() const { return _indexes; }
    const std::vector<Run>& runs() const { return _runs; }

private:
    struct Quad;
    class Polygon;

    void AddPicture(const Rect& rect, const Texture* texture, const Rect& uv, Color color, const Fill& fill);
    void AddLetters(const TextLayout& layout, Vector2 origin, Color color, float grow, bool useTagColors);
    void AddQuad(const Quad& quad, const Fill& fill = {});
    void AddPolygon(Polygon polygon, const Vertex& shared, const Texture* texture);
    Color Faded(Color color) const { return {color.r, color.g, color.b, color.a * _opacity}; }

    Matrix4 _transform;
    float _opacity = 1;
    bool _grayscale = false;
    std::vector<Rect> _clips;
    std::vector<Rect> _opaqueBoxes;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indexes;
    std::vector<Run> _runs;
};
