#pragma once

#include "Rendering/TextLayout.h"
#include "UI/Graphic.h"
#include "UI/Layout.h"

/// A label, set inside its rectangle. It takes the tags of `TextLayout`, and content may write every field of
/// `TextStyle` and `TextPaint`. It is set anew only when its words or its size change.
///
///     "Text": { "text": "Buy", "size": 64, "minSize": 40, "color": "white", "outlineWidth": 0.1 }
///     _txtPrice->SetText(fmt::format("<sprite name=Money>{}", price));
class Text final : public Graphic, public ILayoutElement {
public:
    Text() { raycastTarget = false; }

    void Describe(Fields& fields) override;

    const std::string& text() const { return _text; }
    void SetText(std::string_view text);
    const TextStyle& style() const { return _style; }
    void SetStyle(const TextStyle& style);
    /// The letters as they stand in its rectangle.
    const TextLayout& layout() const;

    LayoutSizes GetLayoutSizes(int axis) const override;

private:
    void Draw(DrawList2D& list) const override;
    void Invalidate();

    std::string _text;
    TextStyle _style;
    TextPaint _paint;

    mutable TextLayout _layout;
    mutable std::optional<Vector2> _laidOutIn; // empty while the layout is out of date
};
