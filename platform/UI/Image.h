#pragma once

#include "Rendering/DrawList2D.h"
#include "Rendering/Material.h"
#include "UI/Graphic.h"

/// A rounded box in `color`, or a sprite tinted by it, over a box in `background` if there is one. Either can be filled
/// in part.
///
///     "Image": { "color": "cream", "radius": 48, "borderWidth": 8, "borderColor": "ink", "shadowColor": "ink/0.3" }
///     "Image": { "sprite": "Icons/Money" }
///     "Image": { "color": "leaf", "radius": 999, "fillMethod": "Radial", "fillAmount": 0.25 }
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;

    Ref<Sprite> sprite;
    /// From 0 to 1; counts only with a fill method.
    float fillAmount = 1;
    /// Tints the image, or drains its colour.
    Ref<Material> material;
    /// Above 0, pointers pass through where the sprite is less opaque than this, and where the fill does not reach.
    float alphaHitThreshold = 0;

private:
    void Draw(DrawList2D& list) const override;
    bool IsHitAt(Vector2 point) const override;
    void DrawBox(DrawList2D& list, Color boxColor) const;
    Rect spriteRect() const;
    Fill fill() const;
    bool IsFilledAt(Vector2 share) const;

    BoxStyle _box;
    std::optional<Color> _background;
    /// Between the edge and the sprite.
    float _padding = 0;
    bool _preserveAspect = true;
};

/// Shows a texture, such as a camera's picture, stretched over its rectangle. With no texture it shows nothing.
class RawImage final : public Graphic {
public:
    void Describe(Fields& fields) override;

    Ref<Texture> texture;

private:
    void Draw(DrawList2D& list) const override;
};
