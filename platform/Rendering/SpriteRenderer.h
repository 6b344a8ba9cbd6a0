#pragma once

#include "Rendering/FlatRenderer.h"

/// Shows a sprite in the world.
///
///     "SpriteRenderer": { "sprite": "Icons/Lock", "size": 0.8, "billboard": true }
class SpriteRenderer final : public FlatRenderer {
public:
    SpriteRenderer() : FlatRenderer(1) {}
    void Describe(Fields& fields) override;

    Ref<Sprite> sprite;
    /// Of its longer side, in metres.
    float size = 1;

private:
    Rect area() const override;
    void Draw(DrawList2D& list) const override;
};
