/*
 * Turns text into glyphs and icons with places in a box. Reader decodes the text and its tags into
 * pieces measured in ems, Block breaks them into lines, and FitSize tries font sizes until the
 * block fits. Since ems do not depend on the font size, the text is read once and broken anew for
 * each size. Lines are only views of the pieces, which must outlive them.
 */
#include "Rendering/TextLayout.h"

#include "Content/Resources.h"
#include "Core/App.h"
#include "Rendering/Fonts.h"

#include <bit>

namespace {

// In ems.
constexpr float IconHeight = 1.1f;
constexpr float IconGap = 0.08f;
/// Lets a text fit the very box that it was measured to need.
constexpr float FitTolerance = 1e-3f;

constexpr int ShrinkSteps = 8;
constexpr char32_t Unreadable = U'?';

/// A character or an icon, before it has a place.
struct Piece {
    TextLayout::Item item;
    char32_t character = 0;
    float advance = 0; // in ems
};

struct Line {
    std::span<const Piece> pieces;
    float width = 0; // in ems
};

// Takes one UTF-8 character off the front of a text that must not be empty. The leading one bits
// of the first byte give the length: C3 A9 has two, so 3 << 6 | 0x29 makes E9. At a broken
// sequence the offending byte stays in the text, to be read as the start of the next character.
char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(first);
    if (length == 0) {
        return first;
    }
    if (length == 1 || length > 4) {
        return Unreadable;
    }
    char32_t character = first & (0x7f >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) {
            return Unreadable;
        }
        character = character << 6 | (text.front() & 0x3f);
    }
    return character;
}

class Reader {
public:
    explicit Reader(const TextStyle& style) : _style(style) {}

    std::vector<Piece> Read(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end = _style.richText && text.front() == '<' ? text.find('>') : text.npos;
            // A tag that is unknown or never closed is not dropped: its '<' is shown as a
            // character, and reading goes on right after it.
            if (end != text.npos && Obey(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                AddCharacter(TakeCharacter(text));
            }
        }
        return std::move(_pieces);
    }

private:
    // The value after `start`, with or without its quotes; nothing if the tag starts otherwise.
    static std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view start) {
        if (!tag.starts_with(start)) {
            return {};
        }
        tag.remove_prefix(start.size());
        return tag.size() >= 2 && tag.front() == '"' && tag.back() == '"' ? tag.substr(1, tag.size() - 2) : tag;
    }

    bool Obey(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // Depth allows nested tags, and the floor of 0 keeps a stray closing tag from
            // cancelling a later opening one.
            _boldDepth = std::max(_boldDepth + (tag == "b" ? 1 : -1), 0);
            return true;
        }
        if (tag == "/color") {
            if (!_colors.empty()) {
                _colors.pop_back();
            }
            return true;
        }
        if (const auto color = Colors::Parse(ValueOf(tag, "color=").value_or(""))) {
            _colors.push_back(*color);
            return true;
        }
        const auto name = ValueOf(tag, "sprite name=");
        const Sprite* icon = name ? Resources::Load<Sprite>(fmt::format("Icons/{}", *name)) : nullptr;
        if (icon) {
            _pieces.push_back({.item = {.icon = icon}, .advance = IconHeight * icon->aspect() + IconGap});
        }
        return icon != nullptr;
    }

    void AddCharacter(char32_t character) {
        // Tabs and other control characters become blanks. A line break keeps its character for
        // Block to find, and borrows the blank's glyph.
        if (character < U' ' && character != U'\n') {
            character = U' ';
        }
        const Glyph& glyph = App::Get<Fonts>().GetGlyph(std::max(character, U' '), _style.bold || _boldDepth > 0);
        const auto color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        // The glyph is held by address, so it has to stay where it is for as long as the piece or
        // a finished item is used.
        _pieces.push_back({{.glyph = &glyph, .color = color}, character, glyph.advance});
    }

    const TextStyle& _style;
    std::vector<Piece> _pieces;
    std::vector<Color> _colors;
    int _boldDepth = 0;
};

/// Pieces broken into lines.
struct Block {
    Block(std::span<const Piece> pieces, const TextStyle& style, float maxWidth) {
        // A line takes its break with it, so a start equal to the size means that the text ended
        // in one: "a\n" has two lines, the second empty. Empty text has none.
        for (std::size_t start = 0; !pieces.empty() && start <= pieces.size();) {
            start += TakeLine(pieces.subspan(start), style.wrap ? maxWidth + FitTolerance : TextLayout::Unbounded);
        }
        if (!lines.empty()) {
            size.y = Fonts::LineHeight * (1 + style.lineSpacing * float(lines.size() - 1));
        }
    }

    /// Returns how many pieces it used up, counting the break or the end of the text as one.
    std::size_t TakeLine(std::span<const Piece> pieces, float maxWidth) {
        // The last place to break, at a blank. `inked` is the width up to the last piece that is
        // no blank, so blanks at a line's end neither widen it nor push it over.
        std::optional<Line> upToBlank;
        float pen = 0;
        float inked = 0;
        std::size_t count = 0;
        for (; count < pieces.size() && pieces[count].character != U'\n'; ++count) {
            pen += pieces[count].advance;
            if (pieces[count].character == U' ') {
                // A first piece wider than the line is taken all the same, or the loop over the
                // lines would never advance. With half an em for each character and room for 2,
                // "ab cd" overflows at the d: "ab" is added and 3 pieces are used up, blank
                // included.
                upToBlank = Line{pieces.first(count), inked};
            } else if (pen > maxWidth && count > 0) {
                Add(upToBlank.value_or(Line{pieces.first(count), inked}));
                // No blank to break at, so the word itself is cut. FitSize turns down such a size.
                splitsWord |= !upToBlank;
                return upToBlank ? upToBlank->pieces.size() + 1 : count;
            } else {
                inked = pen;
            }
        }
        Add({pieces.first(count), inked});
        return count + 1;
    }

    void Add(const Line& line) {
        lines.push_back(line);
        size.x = std::max(size.x, line.width);
    }

    std::vector<Line> lines;
    Vector2 size; // in ems
    bool splitsWord = false;
};

float FitSize(std::span<const Piece> pieces, const TextStyle& style, Vector2 box) {
    const auto fits = [&](float size) {
        const Block block(pieces, style, box.x / size);
        return !block.splitsWord && glm::all(glm::lessThanEqual(block.size, box / size + FitTolerance));
    };
    if (style.minSize <= 0 || style.minSize >= style.size || fits(style.size)) {
        return style.size;
    }
    // Halves the range at each step, so 20 to 40 is settled to within 0.08. `small` only rises to
    // sizes that fit; if none does, the result is `minSize` and the text overflows.
    float small = style.minSize;
    float large = style.size;
    for (int step = 0; step < ShrinkSteps; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

}

void TextStyle::Describe(Fields& fields) {
    fields("size", size);
    fields("minSize", minSize);
    fields("bold", bold);
    fields("alignment", alignment);
    fields("wrap", wrap);
    fields("lineSpacing", lineSpacing);
    fields("richText", richText);
    fields.Require(size > 0, "size must be above 0");
}

void TextPaint::Describe(Fields& fields) {
    fields("color", color);
    DescribeEffects(fields);
}

void TextPaint::DescribeEffects(Fields& fields) {
    fields("outlineColor", outlineColor);
    fields("outlineWidth", outlineWidth);
    fields("shadowColor", shadowColor);
    fields("shadowOffset", shadowOffset);
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vector2 box) {
    const std::vector<Piece> pieces = Reader(style).Read(text);
    _fontSize = FitSize(pieces, style, box);
    const Block block(pieces, style, box.x / _fontSize);
    _lineCount = static_cast<int>(block.lines.size());

    // Alignments count in rows of three from the top left: 4 is column 1 of row 1, which gives
    // half the spare room on each side.
    const int column = static_cast<int>(style.alignment) % 3;
    const int row = static_cast<int>(style.alignment) / 3;
    const Vector2 share(float(column) / 2, 1 - float(row) / 2); // of the spare room, that to the left and below
    _extent.size = block.size * _fontSize;
    _extent.position = (box - _extent.size) * share;

    float baseline = _extent.max().y - Fonts::Ascent * _fontSize;
    for (const Line& line : block.lines) {
        // Each line is aligned by its own width, not by the block's.
        Vector2 pen((box.x - line.width * _fontSize) * share.x, baseline);
        for (const Piece& piece : line.pieces) {
            Item item = piece.item;
            item.place.position = pen;
            if (item.icon) {
                // Centres the icon on the height of the capitals.
                item.place.position.y += (Fonts::CapHeight - IconHeight) / 2 * _fontSize;
                item.place.size = Vector2(item.icon->aspect(), 1) * (IconHeight * _fontSize);
            }
            // Blanks yield no item but still move the pen. The icon is tested first because its
            // piece has no glyph.
            if (item.icon || item.glyph->box.width() > 0) {
                _items.push_back(std::move(item));
            }
            pen.x += piece.advance * _fontSize;
        }
        baseline -= Fonts::LineHeight * style.lineSpacing * _fontSize;
    }
}

Vector2 TextLayout::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    // Measures at the full size and ignores `minSize`. The pieces are gone after this statement,
    // so only the block's size may leave it, not its lines.
    return Block(Reader(style).Read(text), style, maxWidth / style.size).size * style.size;
}
