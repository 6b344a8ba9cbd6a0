#pragma once

#include "Rendering/Sprite.h"

#include <map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

/// A letter of one weight. Lengths are in ems.
struct Glyph {
    unsigned index = 0;
    bool bold = false;
    float advance = 0;
    /// Of its distance field, from the pen; empty for a blank.
    Rect box;
    /// Made when it is first drawn.
    mutable TextureRegion field;
};

/// The app's typeface, in two weights. Glyphs stay until the app ends.
///
///     const Glyph& glyph = App::Get<Fonts>().GetGlyph(U'A', true);
///     const TextureRegion& field = App::Get<Fonts>().FieldOf(glyph);
class Fonts {
public:
    // In ems.
    static constexpr float LineHeight = 1.2f;
    static constexpr float CapHeight = 0.7f;
    /// From the top of a line to its baseline; capitals stand in the middle of the line.
    static constexpr float Ascent = (LineHeight + CapHeight) / 2;
    /// How far a distance field reaches to either side of a letter's edge.
    static constexpr float FieldReach = 0.1875f;

    /// Throws if the font files cannot be read.
    Fonts();

    const Glyph& GetGlyph(char32_t character, bool bold);
    const TextureRegion& FieldOf(const Glyph& glyph);

private:
    using Face = std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)>;

    Face Open(std::string_view fileName) const;
    FT_FaceRec_& Load(unsigned index, bool bold) const;

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
    Face _medium;
    Face _bold;
    std::map<std::pair<char32_t, bool>, Glyph> _glyphs;
};
