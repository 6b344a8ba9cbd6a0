/*
 * Draws one sprite, tinted by the renderer's colour and its first material, or nothing without a
 * sprite.
 */
#include "Rendering/SpriteRenderer.h"

CONTENT_TYPE(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    FlatRenderer::Describe(fields);
    fields("sprite", sprite);
    fields("size", size);
}

Rect SpriteRenderer::area() const {
    if (!sprite) {
        return {};
    }
    // The longer side gets `size`: a sprite of 100 by 50 with size 1 covers 1 by 0.5, from (-0.5,
    // -0.25) with a central pivot.
    const Vector2 shown = sprite->size() * (size / std::max(sprite->size().x, sprite->size().y));
    return {-shown * sprite->pivot, shown};
}

void SpriteRenderer::Draw(DrawList2D& list) const {
    if (sprite) {
        const Material* surface = material();
        list.SetGrayscale(surface && surface->grayscale);
        list.AddSprite(area(), *sprite, surface ? color() * surface->color : color());
    }
}
