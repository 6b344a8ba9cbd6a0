#pragma once

#include "Rendering/FlatRenderer.h"

/// A label in the world, in a box centred on its object. Its style and paint are authored as fields of its own, with
/// sizes in metres.
///
///     "WorldText": { "text": "<sprite name=Money>50", "size": 0.5, "box": [1.4, 0.6], "minSize": 0.2, "outlineWidth":
///     0.1 } _txtPrice->SetText(fmt::format("{0}{1}", iconCode, price));
class WorldText final : public FlatRenderer {
public:
    WorldText() : FlatRenderer(2) {}
    void Describe(Fields& fields) override;

    const std::string& text() const { return _text; }
    void SetText(std::string text);

private:
    Rect area() const override;
    void Draw(DrawList2D& list) const override;
    const TextLayout& layout() const;

    std::string _text;
    TextStyle _style{.size = 0.4f, .wrap = false};
    TextPaint _paint;
    Vector2 _box{2, 0.6f};
    mutable std::optional<TextLayout> _layout;
};
