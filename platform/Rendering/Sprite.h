#pragma once

#include "Core/Ref.h"
#include "Rendering/Texture.h"
#include "Rendering/VectorArt.h"

/// A part of a texture.
struct TextureRegion {
    Ref<const Texture> texture;
    Rect uv{{0, 0}, {1, 1}};
};

/// A small picture for the interface or the world: an asset drawn from a vector description (see `VectorArt`), which is
/// rasterised into the shared atlas when it is first shown, or a whole texture.
///
///     { "type": "Sprite", "shapes": [ { "circle": [50, 50, 40], "fill": "sun", "stroke": "ink", "width": 6 } ] }
///     fields("icon", icon); // "icon": "Icons/Money"
///     list.AddSprite(rect, *icon);
class Sprite final : public Asset {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<Texture> texture);

    void Describe(Fields& fields) override;

    /// Its natural size, in interface units.
    Vector2 size() const { return _art.size; }
    float aspect() const { return _art.size.x / _art.size.y; }
    /// How opaque it is at a point from (0, 0), its lower left, to (1, 1).
    float AlphaAt(Vector2 point) const;
    const TextureRegion& region() const;

    /// The point that a `SpriteRenderer` puts at its position.
    Vector2 pivot{0.5f, 0.5f};

private:
    const Texture& picture() const;

    VectorArt _art;
    int _resolution = 160; // pixels along its longer side
    mutable std::shared_ptr<Texture> _picture;
    mutable TextureRegion _region;
};
