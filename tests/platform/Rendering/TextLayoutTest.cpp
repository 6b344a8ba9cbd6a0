/*
 * Lays out short texts and checks line breaks, shrinking, alignment and tags. Widths are measured
 * with the same font instead of written as numbers, so the cases hold whatever the glyphs' widths
 * are.
 */
#include "Rendering/TextLayout.h"

#include "Rendering/Fonts.h"
#include "TestSupport/AppTest.h"

namespace {

using TextLayoutTest = AppTest;

float WidthOf(std::string_view text) {
    return TextLayout::Measure(text, {}).x;
}

TEST_F(TextLayoutTest, BreaksLinesAtBlanksNewlinesAndOnlyThenInsideWords) {
    const float word = WidthOf("sofa");
    const struct {
        std::string_view text;
        float width;
        int lines;
    } cases[] = {
        {"", word, 0},
        {"sofa sofa", WidthOf("sofa sofa"), 1},
        {"sofa   sofa ", word, 2},
        {"sofa\n\nsofa", 1000, 3},
        {"sofasofasofa", word, 3},
        {"abc", 0, 3},
    };
    for (const auto& [text, width, lines] : cases) {
        EXPECT_EQ(TextLayout(text, {}, {width, 1000}).lineCount(), lines) << text;
    }
    EXPECT_EQ(TextLayout("sofa sofa", {.wrap = false}, {word, 1000}).lineCount(), 1);
}

TEST_F(TextLayoutTest, ShrinksToFitRatherThanSplitAWordAndKeepsItsAlignment) {
    const Vector2 box(WidthOf("Wardrobe") / 2, 200);
    const TextLayout fitted("Wardrobe", {.minSize = 4, .alignment = TextAlignment::TopRight}, box);
    EXPECT_EQ(fitted.lineCount(), 1);
    // Half the width needs half the font size, here about 16.
    EXPECT_NEAR(fitted.fontSize(), 16, 0.2f);
    EXPECT_THAT(fitted.extent().max(), IsNear(box, 1e-3f));
    // The word would need about 16 to fit, but the size stops at the minimum of 24 and the word
    // runs over.
    EXPECT_EQ(TextLayout("Wardrobe", {.minSize = 24, .wrap = false}, box).fontSize(), 24);
}

TEST_F(TextLayoutTest, ObeysItsTagsAndShowsAnythingElse) {
    const TextLayout text("a<b>b<color=#FF0000>c</b></color><sprite name=Money>é", {.bold = false}, {1000, 100});
    // The items are a, b, c, the icon and the accented letter, whose two bytes make one item. Bold
    // is closed inside the colour that was opened after it, so tags need not be nested.
    ASSERT_EQ(text.items().size(), 5);
    EXPECT_FALSE(text.items()[0].glyph->bold);
    EXPECT_TRUE(text.items()[1].glyph->bold);
    EXPECT_EQ(text.items()[2].color, Colors::Red);
    EXPECT_EQ(text.items()[3].icon, Resources::Load<Sprite>("Icons/Money"));
    EXPECT_FALSE(text.items()[4].color);

    for (const std::string_view shown : {"<i>", "1<2", "<color=#GG>", "<", "\xff\xc3"}) {
        // The texts are ASCII or invalid UTF-8, so one item for each byte means that nothing was
        // swallowed as a tag or merged.
        EXPECT_EQ(TextLayout(shown, {}, {1000, 100}).items().size(), shown.size()) << shown;
    }
}

}
