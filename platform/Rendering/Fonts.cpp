/*
 * Turns characters into measured glyphs and, when asked, into distance fields in the shared atlas.
 * GetGlyph looks a character up once per weight and keeps its metrics, which is enough to lay out
 * text. FieldOf takes such a glyph, loads its outline again, measures the distances and stores the
 * region in the glyph itself. Both go through Load, which leaves its result in the face's single
 * glyph slot.
 */
#include "Rendering/Fonts.h"

#include "Core/App.h"
#include "Rendering/Atlas.h"
#include "Rendering/Outline.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace {

constexpr float PixelsPerEm = 48;

FT_Library StartLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("Cannot start the font library");
    }
    return library;
}

/// The outline of the glyph that a face has loaded, in the font's units.
Outline Trace(FT_FaceRec_& face) {
    static constexpr auto Point = [](const FT_Vector* point) { return Vector2(point->x, point->y); };
    static constexpr FT_Outline_Funcs Steps{
        .move_to =
            [](const FT_Vector* to, void* outline) {
                static_cast<Outline*>(outline)->MoveTo(Point(to));
                return 0;
            },
        .line_to =
            [](const FT_Vector* to, void* outline) {
                static_cast<Outline*>(outline)->LineTo(Point(to));
                return 0;
            },
        .conic_to =
            [](const FT_Vector* control, const FT_Vector* to, void* outline) {
                static_cast<Outline*>(outline)->CurveTo(Point(control), Point(to));
                return 0;
            },
        .cubic_to =
            [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* outline) {
                static_cast<Outline*>(outline)->CurveTo(Point(first), Point(second), Point(to));
                return 0;
            }};
    Outline outline;
    FT_Outline_Decompose(&face.glyph->outline, &Steps, &outline);
    return outline;
}

}

// The faces are opened from the library, so it is declared before them; it is then also destroyed
// after them.
Fonts::Fonts()
    : _library(StartLibrary(), FT_Done_FreeType),
      _medium(Open("Quicksand-Medium.ttf")),
      _bold(Open("Quicksand-Bold.ttf")) {}

const Glyph& Fonts::GetGlyph(char32_t character, bool bold) {
    // A map never moves its entries, so the references returned here outlast later insertions.
    const auto [entry, isNew] = _glyphs.try_emplace({character, bold});
    Glyph& glyph = entry->second;
    if (isNew) {
        // A character that the font lacks gets index 0, the font's own sign for a missing glyph.
        glyph.index = FT_Get_Char_Index((bold ? _bold : _medium).get(), character);
        glyph.bold = bold;
        const FT_FaceRec_& face = Load(glyph.index, bold);
        const FT_Glyph_Metrics& metrics = face.glyph->metrics;
        const float em = face.units_per_EM;
        glyph.advance = float(metrics.horiAdvance) / em;
        if (metrics.width > 0) {
            glyph.box.position = Vector2(metrics.horiBearingX, metrics.horiBearingY - metrics.height) / em - FieldReach;
            const Vector2 size = Vector2(metrics.width, metrics.height) / em + 2 * FieldReach;
            // Rounded up to whole pixels of the field: a letter 0.51 em wide needs 0.885 em with
            // its margins, or 42.48 pixels, and gets 43.
            glyph.box.size = glm::ceil(size * PixelsPerEm) / PixelsPerEm;
        }
    }
    return glyph;
}

const TextureRegion& Fonts::FieldOf(const Glyph& glyph) {
    // Pass the reference that GetGlyph gave: the field is remembered in that very object, and a
    // copy would forget it.
    if (glyph.field.texture) {
        return glyph.field;
    }
    FT_FaceRec_& face = Load(glyph.index, glyph.bold);
    Outline outline = Trace(face);
    for (std::vector<Vector2>& contour : outline.contours) {
        for (Vector2& point : contour) {
            // From font units to pixels, counted from the box's corner. With 1000 units to the em
            // and a box that starts at -0.1875, the coordinate 500 lands on pixel 33.
            point = (point / float(face.units_per_EM) - glyph.box.position) * PixelsPerEm;
        }
    }

    constexpr float Reach = FieldReach * PixelsPerEm;
    // The size is whole but for float error, which plain truncation could turn into a lost pixel.
    const Vector2Int size(glm::round(glyph.box.size * PixelsPerEm));
    std::vector<Pixel> pixels;
    for (const float distance : outline.Distances(size, Reach, true)) {
        // Reach is 9 pixels, so alpha is 0.5 on the edge, 1 at 9 pixels inside and 0 at 9 pixels
        // outside.
        pixels.push_back(Pixel::From({.a = 0.5f - distance / (2 * Reach)}));
    }
    Texture picture(size.x, size.y);
    picture.SetPixels(pixels);
    glyph.field = App::Get<Atlas>().Add(picture);
    return glyph.field;
}

Fonts::Face Fonts::Open(std::string_view fileName) const {
    const std::string file = fmt::format("{}/{}", FONT_DIR, fileName);
    FT_Face face = nullptr;
    if (FT_New_Face(_library.get(), file.c_str(), 0, &face) != 0) {
        throw std::runtime_error("Cannot read the font " + file);
    }
    return {face, FT_Done_Face};
}

FT_FaceRec_& Fonts::Load(unsigned index, bool bold) const {
    FT_FaceRec_& face = bold ? *_bold : *_medium;
    // Unscaled loading keeps metrics and outline in font units, so no pixel size has to be set.
    // The next load into the same face overwrites them.
    if (FT_Load_Glyph(&face, index, FT_LOAD_NO_SCALE) != 0) {
        throw std::runtime_error(fmt::format("Cannot read glyph {} of the font", index));
    }
    return face;
}
