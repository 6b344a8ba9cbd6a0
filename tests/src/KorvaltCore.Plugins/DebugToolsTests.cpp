/*
 * Exercises the debugging aids through simulated fingers, keys and frames, and reads the outcome
 * from the components or from the controls the debug GUI drew. Input set between steps is seen by
 * a component in the next frame, so each gesture is followed by a step or a run before anything is
 * checked.
 */
#include "DebugUI/DebugGui.h"
#include "Input/Input.h"
#include "KorvaltCore.Plugins/CameraUtils/HandheldCamera.h"
#include "KorvaltCore.Plugins/CameraUtils/PanAndZoom.h"
#include "KorvaltCore.Plugins/DebugUtils/DebugDrawer.h"
#include "KorvaltCore.Plugins/DebugUtils/DebugPanel.h"
#include "KorvaltCore.Plugins/DebugUtils/FPSDisplay.h"
#include "Rendering/Screen.h"
#include "TestSupport/AppTest.h"

namespace KorvaltCore::Tools {
namespace {

using testing::ElementsAre;

class DebugToolsTest : public AppTest {
protected:
    // Keeps the order of the GUI's controls, which the label tests depend on.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& control : DebugGui::Get().controls()) {
            texts.push_back(control.text);
        }
        return texts;
    }
};

TEST_F(DebugToolsTest, HoldingThreeFingersOrTheKeyTogglesThePanelOnceASecond) {
    auto* panel = Spawn(R"({"components": {"DebugPanel": {}}})")->GetComponent<DebugPanel>();
    Step();
    for (int finger = 0; finger < 3; ++finger) {
        Input::Get().Press({100.0f + 50 * finger, 300}, finger);
    }
    RunFor(0.9s);
    EXPECT_FALSE(panel->visible());
    // At 1.1 seconds the hold has passed its first full second. Another second without letting go,
    // at 2.1, toggles the panel back.
    RunFor(0.2s);
    EXPECT_TRUE(panel->visible());
    EXPECT_TRUE(panel->GetComponent<CanvasGroup>()->interactable);
    RunFor(1s);
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(panel->GetComponent<CanvasGroup>()->interactable);

    // Lifting a finger starts the count afresh.
    RunFor(0.5s);
    Input::Get().Release(2);
    // These frames let the panel notice that only two fingers are left before the key takes over.
    Step(2);
    Input::Get().SetKey(Key::D, true);
    // About 0.6 seconds had built up since the last toggle. Had they been kept, the panel would
    // show well before these 0.9 are over.
    RunFor(0.9s);
    EXPECT_FALSE(panel->visible());
    RunFor(0.2s);
    EXPECT_TRUE(panel->visible());
}

TEST_F(DebugToolsTest, TheDrawerIsMadeOnceAndListsItsLabelsInOrder) {
    DebugDrawer* drawer = DebugDrawer::instance();
    EXPECT_EQ(DebugDrawer::instance(), drawer);
    Step(2);
    EXPECT_THAT(Texts(), ElementsAre("Hello", "World", "1111", "2222", "3333", "4444"));

    // A number addresses a row counted from 1, so this replaces "World". Labels keyed by an object
    // or a name go below the numbered rows.
    DebugDrawer::DrawLabel(2, "Speed 4");
    DebugDrawer::DrawLabel(this, "Mine");
    DebugDrawer::DrawLabel("name", "Named");
    drawer->Label("ignored", [] { return std::string("never"); });
    WriteContent("Scenes/Empty", R"({"children": []})");
    LoadScene("Empty");
    // The drawer and its labels outlive the change of scene.
    EXPECT_EQ(DebugDrawer::instance(), drawer);
    EXPECT_THAT(Texts(), ElementsAre("Hello", "Speed 4", "1111", "2222", "3333", "4444", "Mine", "Named"));
}

TEST_F(DebugToolsTest, TheFrameRateIsCountedInRealTimeAndShownWhereItIsAnchored) {
    Screen::Resize({700, 1400});
    auto* display =
        Spawn(R"({"components": {"FPSDisplay": {"align": "BottomRight", "_padding": 5}}})")->GetComponent<FPSDisplay>();
    // Game time runs at half speed here, so a count based on it would not come out at 128.
    Time::SetTimeScale(0.5f);
    for (int frame = 0; frame < 63; ++frame) {
        app().RunFrame(1.0 / 128);
    }
    // After 63 frames 0.492 real seconds have passed and nothing is shown. The 64th completes half
    // a second, and 64 frames in 0.5 seconds give 128. A frame of 1/128 adds up without rounding.
    EXPECT_EQ(display->currentFrameRateString(), "");
    app().RunFrame(1.0 / 128);
    EXPECT_EQ(display->currentFrameRateString(), "128");
    const auto controls = DebugGui::Get().controls();
    ASSERT_EQ(controls.size(), 1u);
    // In the lower right corner, within the padding; pointers count y from the bottom.
    EXPECT_NEAR(controls[0].place.max().x, 695, 1);
    EXPECT_NEAR(controls[0].place.min().y, 5, 1);
}

TEST_F(DebugToolsTest, TwoFingersPanAndAPinchZoomsOutNoFurtherThanAtTheStart) {
    auto* view = Spawn(R"({"position": [2, 1, 0],
                           "components": {"Camera": {"orthographic": true, "orthographicSize": 4}, "PanAndZoom": {}}})");
    auto* camera = view->GetComponent<Camera>();
    Step();
    // 200 pixels apart, round the middle of the screen.
    Input::Get().Press({170, 480}, 0);
    Input::Get().Press({370, 480}, 1);
    Step();
    // The first frame with both fingers down only records where they are.
    EXPECT_THAT(view->transform()->position(), IsAt(2, 1, 0));

    // Spread to 212 pixels, their middle 2 pixels to the right: the view follows the fingers, and zooms in.
    Input::Get().Move({166, 480}, 0);
    Input::Get().Move({378, 480}, 1);
    Step();
    // Half the view's height, 4 units, covers 480 pixels, so 2 pixels are about 0.017 units. The
    // old size counts here, as the pan comes before the zoom.
    EXPECT_THAT(view->transform()->position(), IsAt(2 - 2 * 4.0f / 480, 1, 0));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4 - 12 * 0.25f);

    // Back to 200 pixels and then closer still: it zooms out as far as it was, and no further.
    for (const auto& [left, size] : {std::pair{178.0f, 4.0f}, {182.0f, 4.0f}}) {
        Input::Get().Move({left, 480}, 0);
        Step();
        EXPECT_FLOAT_EQ(camera->orthographicSize, size);
    }
}

TEST_F(DebugToolsTest, AZoomingPanIsMeasuredFromTheScreenCentreInWholePixels) {
    // Half the width is 270.5. Only with the centre cut to 270 is the fingers' middle, at 272,
    // exactly 2 pixels away.
    Screen::Resize({541, 961}); // its centre is (270, 480)
    auto* view = Spawn(R"({"position": [2, 1, 0], "components": {
        "Camera": {"orthographic": true, "orthographicSize": 40}, "PanAndZoom": {"orthoZoomSpeed": 2.5}}})");
    Step();
    Input::Get().Press({170, 480}, 0);
    Input::Get().Press({370, 480}, 1);
    Step();
    // Spread by 12 pixels, their middle 2 pixels to the right: the view follows, then zooms in to a size of 10.
    Input::Get().Move({166, 480}, 0);
    Input::Get().Move({378, 480}, 1);
    Step();
    ASSERT_FLOAT_EQ(view->GetComponent<Camera>()->orthographicSize, 10);
    // With the new size the middle, 2 pixels right and none up from the centre, is measured again.
    Step();
    // The fingers have not moved, yet the view shifts: its place is worked out from the start and
    // the current size, not added up from frame to frame. The scale still uses the uncut half
    // height of 480.5.
    EXPECT_THAT(view->transform()->position(), IsAt(2 - 2 * 10 / 480.5f, 1, 0));
}

TEST_F(DebugToolsTest, AHandheldCameraBobsWhileSteeringAndSettlesAtRest) {
    auto* view = Spawn(R"({"position": [0, 3, 0], "components": {"HandheldCamera": {}}})")->transform();
    Step();
    Input::Get().SetKey(Key::W, true);
    float lowest = 3, highest = 3, roll = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        lowest = std::min(lowest, view->localPosition().y);
        highest = std::max(highest, view->localPosition().y);
        // Angles may be reported as 359 instead of -1, so the roll is measured as the shortest
        // turn from 0.
        roll = std::max(roll, std::abs(Math::DeltaAngle(0, view->localEulerAngles().z)));
    }
    // Each pair of limits demands a visible movement and also bounds it: more than 0.05 but less
    // than 0.11 units up and down, and a roll between 0.5 and 1.51 degrees.
    EXPECT_LT(lowest, 2.95f);
    EXPECT_GT(highest, 3.05f);
    EXPECT_GT(lowest, 2.89f);
    EXPECT_LT(highest, 3.11f);
    EXPECT_GT(roll, 0.5f);
    EXPECT_LT(roll, 1.51f);

    Input::Get().SetKey(Key::W, false);
    // A second without steering must bring back both the height and the roll, with no drift left
    // from the bobbing.
    RunFor(1s);
    EXPECT_THAT(view->localPosition(), IsAt(0, 3, 0));
    EXPECT_NEAR(Math::DeltaAngle(0, view->localEulerAngles().z), 0, 0.01f);
}

}
}
