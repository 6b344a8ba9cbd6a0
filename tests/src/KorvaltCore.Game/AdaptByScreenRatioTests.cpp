/*
 * Spawns canvases and a framing camera under chosen screen sizes and reads back what the
 * screen-ratio adapters wrote. The ratio is width over height, and it sets matchWidthOrHeight on a
 * scaler or cameraDistance on a framing. Each test sets the size, spawns, steps the app and then
 * compares.
 */
#include "KorvaltCore.Game/Tiny/AdaptByScreenRatio.h"
#include "Rendering/Screen.h"
#include "TestSupport/AppTest.h"

namespace KorvaltCore::Game {
namespace {

class AdaptByScreenRatioTest : public AppTest {
protected:
    CanvasScaler* SpawnCanvas(std::string_view updateMethod, std::string_view scaleMode = "ScaleWithScreenSize") {
        // fmt reads a doubled brace as a literal one, so only the two single pairs take the mode
        // and the method.
        return Spawn(fmt::format(R"({{"components": {{"RectTransform": {{}}, "Canvas": {{}},
            "CanvasScaler": {{"uiScaleMode": "{}"}}, "CanvasScalerAdaptByScreenRatio": {{"_updateMethod": "{}"}}}}}})",
                                 scaleMode, updateMethod))
            ->GetComponent<CanvasScaler>();
    }
};

TEST_F(AdaptByScreenRatioTest, TheRatioMapsOntoTheRemapRangeClampedAtBothEnds) {
    struct Case {
        Vector2Int size;
        float match;
    };
    // The expected values lie on a line from 0.25 at ratio 2/3 to 0.75 at ratio 1. 800x1000 is
    // 0.8, giving 0.25 + 1.5 * (0.8 - 2/3) = 0.45, while 540x960 (0.5625) and 1600x900 (1.78) fall
    // outside and are clamped.
    for (const auto& [size, match] : {Case{{540, 960}, 0.25f}, Case{{768, 1024}, 0.375f}, Case{{1000, 1000}, 0.75f},
                                      Case{{1600, 900}, 0.75f}, Case{{800, 1000}, 0.45f}}) {
        Screen::Resize(size);
        auto* scaler = SpawnCanvas("Update");
        Step();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), match) << size.x << "x" << size.y;
    }
}

TEST_F(AdaptByScreenRatioTest, AnAdapterWithoutAnUpdateMethodActsOnlyAtStart) {
    Screen::Resize({540, 960});
    auto* once = SpawnCanvas("None");
    auto* always = SpawnCanvas("Update");
    auto* framing = Spawn(R"({"components": {"VirtualCamera": {}, "CameraFraming": {"cameraDistance": 12},
        "CameraFramingDistanceAdaptByScreenRatio": {"_lowerRemap": 16, "_upperRemap": 24}}})")
                        ->GetComponent<CameraFraming>();
    Step();
    EXPECT_FLOAT_EQ(once->matchWidthOrHeight(), 0.25f);
    // With no _updateMethod given, even the first step leaves the authored 12 alone.
    EXPECT_FLOAT_EQ(framing->cameraDistance, 12);

    Screen::Resize({1000, 1000});
    Step();
    EXPECT_FLOAT_EQ(once->matchWidthOrHeight(), 0.25f);
    EXPECT_FLOAT_EQ(always->matchWidthOrHeight(), 0.75f);
    // Validate applies the ratio on demand: a square screen is at the top of the range, so the
    // distance becomes _upperRemap.
    framing->GetComponent<CameraFramingDistanceAdaptByScreenRatio>()->Validate();
    EXPECT_FLOAT_EQ(framing->cameraDistance, 24);
}

TEST_F(AdaptByScreenRatioTest, AScalerOfFixedPixelsIsLeftAloneWithAWarning) {
    auto* scaler = SpawnCanvas("None", "ConstantPixelSize");
    Step();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0);
    EXPECT_EQ(CountLogged("UI Scale Mode is not set as ScaleWithScreenSize. Can't adjust matchWidthOrHeight."), 1);
}

}
}
