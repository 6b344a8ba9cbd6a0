/*
 * Draws a scene off screen and compares single pixels with the expected colours, first at rest,
 * then with the button held, then with it disabled. The screen is 540 by 960 pixels with y counted
 * from the bottom, and the canvas is 1080 units wide, so a size of 200 covers 100 pixels.
 */
#include "Host/OffscreenDisplay.h"
#include "TestSupport/Gestures.h"
#include "UI/Button.h"
#include "UITest.h"

namespace {

MATCHER_P3(IsColor, r, g, b, "") {
    *result_listener << fmt::format("it is ({}, {}, {})", arg.r, arg.g, arg.b);
    // Alpha takes no part in the comparison.
    return glm::distance(Vector3(arg.r, arg.g, arg.b), Vector3(r, g, b)) < 0.05f;
}

using CanvasDrawingTest = UITest;

TEST_F(CanvasDrawingTest, GroupsMasksFillsAndButtonStatesShowInThePicture) {
    OffscreenDisplay display;
    Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {"backgroundColor": "#000000"}}})");
    Spawn(R"({"position": [0, -4, 0], "scale": 0.01,
        "components": {"RectTransform": {"size": 100}, "Canvas": {"renderMode": "WorldSpace"}, "Image": {"color": "#FFFF00"}}})");
    MakeCanvas(R"(
        {"name": "Window", "components": {"RectTransform": {"anchor": "TopLeft", "size": 200}, "RectMask": {}, "CanvasGroup": {"alpha": 0.5}},
         "children": [{"name": "Wide", "components": {"RectTransform": {"size": 600}, "Image": {"color": "#0000FF"}}}]},
        {"name": "Disc", "components": {"RectTransform": {"anchor": "TopRight", "size": 200},
            "Image": {"color": "#00FF00", "radius": 999, "fillMethod": "Radial", "fillAmount": 0.25}}},
        {"name": "Key", "components": {"RectTransform": {"size": 400}, "Image": {"color": "#FF0000"}, "Button": {}}})");

    auto picture = display.Capture();
    EXPECT_THAT(picture->GetPixel(50, 910), IsColor(0, 0, 0.5f));
    // Wide reaches from x -100 to 200, so it is the mask, ending at 100, that keeps it off this
    // pixel.
    EXPECT_THAT(picture->GetPixel(120, 910), IsColor(0, 0, 0)) << "outside the mask";
    EXPECT_THAT(picture->GetPixel(510, 930), IsColor(0, 1, 0));
    EXPECT_THAT(picture->GetPixel(510, 890), IsColor(0, 0, 0)) << "beyond the fill";
    EXPECT_THAT(picture->GetPixel(270, 147), IsColor(1, 1, 0)) << "the canvas in the world";
    // The button's left edge is at 170. This pixel is 96 from the centre and the half width is
    // 100, so a held button must shrink below 0.96 to uncover it.
    EXPECT_THAT(picture->GetPixel(174, 480), IsColor(1, 0, 0));

    Gestures::Press({174, 480});
    RunFor(0.1s);
    EXPECT_THAT(display.Capture()->GetPixel(174, 480), IsColor(0, 0, 0)) << "a held button shrinks";
    Gestures::Release();
    RunFor(0.3s);
    At<Button>("Key")->interactable = false;
    const Color off = display.Capture()->GetPixel(174, 480);
    // Black would pass the grey check below too, so this bound rules out the bare background.
    EXPECT_GT(off.g, 0.1f);
    EXPECT_THAT(off, IsColor(off.g, off.g, off.g));
}

}
