#pragma once

#include "Core/Math.h"
#include "Core/Ref.h"
#include "Rendering/Sprite.h"

#include <limits>
#include <string>
#include <vector>

struct Glyph;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// What decides where the letters of a text go.
struct TextStyle {
    /// The height of an em.
    float size = 32;
    /// Above 0, the text shrinks as far as this to fit its box.
    float minSize = 0;
    bool bold = true;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    /// A multiple of the font's own.
    float lineSpacing = 1;
    /// Whether tags are obeyed or shown.
    bool richText = true;

    /// Lists its fields under these names, so a component can pass its `Fields` on to have them as its own.
    void Describe(Fields& fields);
    bool operator==(const TextStyle&) const = default;
};

/// How laid-out letters are coloured. Lengths are in ems.
struct TextPaint {
    Color color;
    Color outlineColor = Colors::Black;
    /// Up to 0.15.
    float outlineWidth = 0;
    Color shadowColor = Colors::Clear;
    Vector2 shadowOffset{0, -0.07f};

    void Describe(Fields& fields);
    /// Lists all but `color`, for a component that has a colour of its own.
    void DescribeEffects(Fields& fields);
};

/// UTF-8 text set in lines inside a box whose lower-left corner is the origin. It understands `<b>`, `<color=#RRGGBB>`
/// and `<sprite name=Money>` (the sprite "Icons/Money", as tall as a line); any other tag is shown as it stands. It
/// needs no graphics device, and is meant to be kept until the text or its box changes.
///
///     _layout = TextLayout("<sprite name=Money>250", {.size = 40, .minSize = 20}, rect.size);
///     const Vector2 preferred = TextLayout::Measure(text, style, rect.width());
///     list.AddText(_layout, rect.position, {.color = Colors::White, .outlineWidth = 0.1f});
class TextLayout {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    /// A letter or an icon.
    struct Item {
        const Glyph* glyph = nullptr;
        Ref<const Sprite> icon;
        /// A letter's pen position on the baseline, with no size, or an icon's box.
        Rect place;
        std::optional<Color> color;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Vector2 box);

    /// The room that the text takes at its full size.
    static Vector2 Measure(std::string_view text, const TextStyle& style, float maxWidth = Unbounded);

    /// The room that the lines take, which may be more than the box.
    Vector2 size() const { return _extent.size; }
    const Rect& extent() const { return _extent; }
    /// After shrinking.
    float fontSize() const { return _fontSize; }
    int lineCount() const { return _lineCount; }
    const std::vector<Item>& items() const { return _items; }

private:
    std::vector<Item> _items;
    Rect _extent;
    float _fontSize = 0;
    int _lineCount = 0;
};
