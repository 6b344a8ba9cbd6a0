/*
 * Checks where anchored rectangles end up on screen as the screen, the canvas scale, the parent or
 * the camera changes. The content is written in canvas units, 1080 across, while screen rectangles
 * are in pixels; at the starting width of 540 one pixel is two units. Several checks follow a
 * change with no frame between them, so positions must be current whenever they are read.
 */
#include "Rendering/Screen.h"
#include "UI/Canvases.h"
#include "UI/UITween.h"
#include "UITest.h"

using RectTransformTest = UITest;

TEST_F(RectTransformTest, AnchorsFollowTheScreenEvenWhileInactive) {
    MakeCanvas(R"(
        {"name": "Corner", "components": {"RectTransform": {"anchor": "TopRight", "position": [-40, -40], "size": [200, 100]}}},
        {"name": "Bar", "active": false,
         "components": {"RectTransform": {"anchor": "StretchBottom", "size": [0, 100], "margins": [20, 0, 60, 40]}},
         "children": [{"name": "Inner", "components": {"RectTransform": {"anchor": "Stretch", "margins": 10}}}]})");
    // Bar spans 20 to 1020 by 40 to 140 units, its margins being left, top, right and bottom.
    // Inner is 10 smaller on each side, with its centre at (520, 90) units, or (260, 45) pixels.
    EXPECT_THAT(At("Bar/Inner")->transform()->position(), IsAt(260, 45, 0));
    EXPECT_THAT(At("Corner")->screenRect(), Covers(420, 890, 520, 940));
    EXPECT_THAT(At("Bar")->screenRect(), Covers(10, 20, 510, 70));

    Screen::Resize({1080, 2400});
    // At a width of 1080 a unit is a pixel. The extra height moves the corner up and leaves the
    // bar at the bottom.
    EXPECT_THAT(At("Corner")->screenRect(), Covers(840, 2260, 1040, 2360));
    EXPECT_THAT(At("Bar/Inner")->screenRect(), Covers(30, 50, 1010, 130));

    canvas->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
    // Matching the height gives a scale of 2400 / 1920 = 1.25, and 1080 / 1.25 = 864.
    EXPECT_THAT(At("")->size(), IsAt(864, 1920));
}

TEST_F(RectTransformTest, ACanvasThatFollowsTheInterfaceTakesItsScaleAndKeepsTheLastOneBetweenScenes) {
    SceneObject* overlay =
        Spawn(R"({"components": {"Canvas": {"sortingOrder": 100}, "CanvasScaler": {"followInterface": true}},
        "children": [{"name": "Strip", "components": {"RectTransform": {"anchor": "StretchBottom", "size": [0, 150]}}}]})");
    RectTransform* strip = overlay->transform()->Find("Strip")->GetComponent<RectTransform>();
    Screen::Resize({1200, 700});
    EXPECT_THAT(strip->screenRect(), Covers(0, 0, 1200, 150 * 1200 / 1080.0f)) << "its own scale until there is one";

    MakeCanvas("");
    auto* ui = canvas->GetComponent<Canvas>();
    App::Get<Canvases>().SetInterface(*ui);
    EXPECT_THAT(strip->screenRect(), Covers(0, 0, 1200, 150 * 1200 / 1080.0f));
    canvas->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
    EXPECT_THAT(strip->screenRect(), Covers(0, 0, 1200, 150 * 700 / 1920.0f));
    EXPECT_FLOAT_EQ(overlay->GetComponent<Canvas>()->scaleFactor(), ui->scaleFactor());

    canvas->Destroy();
    Step();
    Screen::Resize({1200, 800});
    // Scaled anew for a height of 800, the strip would be 62.5 pixels high. It keeps the 54.7 it
    // had under the destroyed canvas.
    EXPECT_THAT(strip->screenRect(), Covers(0, 0, 1200, 150 * 700 / 1920.0f));
}

TEST_F(RectTransformTest, AnchoredPositionAndTransformStayInStep) {
    MakeCanvas(R"(
        {"name": "Coin", "components": {"RectTransform": {"anchor": "TopLeft", "size": 50}}},
        {"name": "Tray", "components": {"RectTransform": {"position": [100, 0], "size": 200}}})");
    RectTransform* coin = At("Coin");

    Tween::Move(coin->transform(), {100, 900, 0}, 0.1f);
    RunFor(0.2s);
    // The tween moved the transform, and the anchored position has to follow: 100 pixels right and
    // 60 below the top are (200, -120) units.
    EXPECT_THAT(coin->anchoredPosition(), IsAt(200, -120));
    UITween::AnchoredMoveYBy(coin, -80, 0.1f);
    RunFor(0.2s);
    EXPECT_THAT(coin->transform()->position(), IsAt(100, 860, 0));

    coin->transform()->SetParent(At("Tray")->transform());
    EXPECT_THAT(coin->transform()->position(), IsAt(100, 860, 0));
    coin->SetAnchoredPosition({10, -10});
    // The SetParent above kept the place on screen. With false the anchored position is kept
    // instead, so (10, -10) now counts from the canvas corner and gives (5, 960 - 5).
    coin->transform()->SetParent(canvas->transform(), false);
    EXPECT_THAT(coin->transform()->position(), IsAt(5, 955, 0));
}

TEST_F(RectTransformTest, ACopyHangsFromItsNewParentThoughItsTemplateWasMeasured) {
    MakeCanvas("");
    WriteContent("Badge",
                 R"({"components": {"RectTransform": {"anchor": "BottomRight", "position": [-20, 20], "size": 100}}})");
    const auto* badge = Resources::Load<RectTransform>("Badge");
    // Reading the size measures the template while it has no canvas above it. A copy that took
    // over those results would be placed wrongly.
    EXPECT_THAT(badge->size(), IsAt(100, 100));
    EXPECT_THAT(Instantiate(badge, canvas->transform())->screenRect(), Covers(480, 10, 530, 60));
}

TEST_F(RectTransformTest, ACameraCanvasFillsTheViewOfAMovingCamera) {
    SceneObject* camera = Spawn(R"({"position": [0, 10, -8], "rotation": [50, 0, 0], "components": {"Camera": {}}})");
    canvas = Spawn(R"({"components": {"Canvas": {"renderMode": "ScreenSpaceCamera"}, "CanvasScaler": {}},
        "children": [{"name": "Box", "components": {"RectTransform": {"anchor": "BottomLeft", "size": 200}}}]})");
    // The camera moves after the canvas was made, so a canvas placed just once would be left
    // behind.
    camera->transform()->SetPosition({3, 10, 0});
    Step();
    EXPECT_THAT(At("Box")->screenRect(), Covers(0, 0, 100, 100));
    // The point counts from the lower left corner of Box at two units a pixel, so (50, 25) becomes
    // (100, 50) despite the tilted camera.
    EXPECT_THAT(*At("Box")->ScreenToLocalPoint({50, 25}, Camera::main()), IsAt(100, 50));
}
