/*
 * Lays the text out on first use and keeps the result until SetText brings a different text, so
 * drawing and measuring share one layout.
 */
#include "Rendering/WorldText.h"

CONTENT_TYPE(WorldText);

void WorldText::Describe(Fields& fields) {
    FlatRenderer::Describe(fields);
    fields("text", _text);
    fields("box", _box);
    _style.Describe(fields);
    _paint.DescribeEffects(fields);
}

void WorldText::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        _layout.reset();
    }
}

Rect WorldText::area() const {
    // The layout starts at its box's lower-left corner; taking off half the box centres it on the
    // object.
    return {layout().extent().position - _box / 2.0f, layout().size()};
}

void WorldText::Draw(DrawList2D& list) const {
    TextPaint paint = _paint;
    paint.color = color();
    list.AddText(layout(), -_box / 2.0f, paint);
}

const TextLayout& WorldText::layout() const {
    if (!_layout) {
        _layout.emplace(_text, _style, _box);
    }
    return *_layout;
}
