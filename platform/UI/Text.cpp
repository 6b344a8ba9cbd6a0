/*
 * Keeps a label's words and style together with a layout cached for one box size. A setter that
 * changes something empties the remembered box and marks the object for layout; the letters are
 * set again only when `layout` is next called.
 */
#include "UI/Text.h"

#include "Core/Fields.h"
#include "Rendering/DrawList2D.h"

CONTENT_TYPE(Text);

namespace {

/// Added to the measured width, so that rounding never wraps a label that was given exactly the room it asked for.
constexpr float WidthSlack = 0.5f;

}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    _style.Describe(fields);
    fields("outlineColor", _paint.outlineColor);
    fields("outlineWidth", _paint.outlineWidth);
    fields("shadowColor", _paint.shadowColor);
    fields("shadowOffset", _paint.shadowOffset);
}

void Text::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        Invalidate();
    }
}

void Text::SetStyle(const TextStyle& style) {
    if (style != _style) {
        _style = style;
        Invalidate();
    }
}

const TextLayout& Text::layout() const {
    // An empty optional differs from any size, so this one test covers both changed words and a
    // changed box.
    if (const Vector2 box = rectTransform()->size(); _laidOutIn != box) {
        _layout = TextLayout(_text, _style, box);
        _laidOutIn = box;
    }
    return _layout;
}

LayoutSizes Text::GetLayoutSizes(int axis) const {
    // The height depends on the current width, so the width must be settled before axis 1 is asked
    // for.
    return {.preferred = axis == 0 ? TextLayout::Measure(_text, _style).x + WidthSlack
                                   : TextLayout::Measure(_text, _style, rectTransform()->size().x).y};
}

void Text::Draw(DrawList2D& list) const {
    if (color.a <= 0) {
        return;
    }
    TextPaint paint = _paint;
    paint.color = color;
    paint.outlineColor = Faded(paint.outlineColor);
    paint.shadowColor = Faded(paint.shadowColor);
    list.AddText(layout(), rectTransform()->rect().position, paint);
}

void Text::Invalidate() {
    _laidOutIn.reset();
    Layout::MarkDirty(*sceneObject());
}
