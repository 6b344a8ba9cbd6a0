/*
 * Drives the on-screen joysticks of a booted level with simulated finger gestures and checks what
 * reaches the agents they steer. The fixture's scene holds a walker for the joystick that appears
 * under the finger, and two turrets, one of which is named by the fixed pad on the canvas. These
 * agents only record the calls they get, so a test presses, moves and lifts the finger, then
 * compares positions, pixels and recorded directions. A held finger stays down across the
 * following steps until it is released.
 */
#include "KorvaltCore.Game/Controllers/Joystick/JoystickEnablePermissionController.h"
#include "KorvaltCore.Game/Presenters/JoystickPresenter.h"
#include "KorvaltCore.Game/Settings/JoystickSettings.h"
#include "KorvaltCore.Game/Views/UI/Controls/JoystickViews.h"
#include "KorvaltCore.Plugins/EventCatchers/EventCatcher.h"
#include "LevelSupport/LevelTest.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::Game {
namespace {

class SteeredWalker final : public Implements<Component, IJoystickWorldAgent> {
public:
    void JoystickStartUsing() override { isWalking = true; }
    // Clearing the direction as well keeps a value steered by one press from passing for the
    // result of the next, which matters where a test runs several presses in a row.
    void JoystickStopUsing() override { isWalking = false, direction = {}; }
    void UpdateJoystickDirection(Vector3 value) override { direction = value; }

    bool isWalking = false;
    Vector3 direction;
};

// Records directions like the walker, but stopping does not clear them. A direction sent during a
// complete drag can thus still be seen after the finger has lifted, unless a zero was sent last.
class SteeredTurret final : public Implements<Component, IFixedJoystickWorldAgent> {
public:
    // The name doubles as the id that the pad's _id is matched against, so of the two turrets only
    // "Aim" belongs to the pad.
    const std::string& id() const override { return name(); }
    void JoystickStartUsing() override {}
    void JoystickStopUsing() override {}
    void UpdateJoystickDirection(Vector3 value) override { direction = value; }

    Vector3 direction;
};

// Registered so that the scene text in SetUp can name these classes as components.
CONTENT_TYPE(SteeredWalker);
CONTENT_TYPE(SteeredTurret);

/// The screen is half the canvas's size, so the joystick's radius is 60 pixels.
class JoystickTest : public LevelTest {
protected:
    // Lies to the right of the fixed pad, which ends at x = 200 pixels, so presses from here go to
    // the free joystick.
    static constexpr Vector2 Start{270, 400};

    void SetUp() override {
        // Has to be set before Boot, which is when the settings it changes are put to use.
        configure = [](GameCoreSettings& settings) { settings.controls.bindJoystickInSceneContext = true; };
        JoystickSettings::def()->radius = 120;
        Boot(R"("children": [
            {"name": "Walker", "components": {"SteeredWalker": {}, "SceneBinding": {"_components": ["@.:SteeredWalker"]}}},
            {"name": "Aim", "components": {"SteeredTurret": {}, "SceneBinding": {"_components": ["@.:SteeredTurret"]}}},
            {"name": "Other", "components": {"SteeredTurret": {}, "SceneBinding": {"_components": ["@.:SteeredTurret"]}}},
            {"name": "Hud", "components": {"RectTransform": {}, "Canvas": {}, "CanvasScaler": {}}, "children": [
                {"name": "Pad", "children": [{"name": "Knob", "components": {"RectTransform": {}}}], "components": {
                    "RectTransform": {"anchor": "BottomLeft", "size": [400, 400]},
                    "FixedJoystickView": {"_pointer": "@./Knob", "_bounds": "@.", "_id": "Aim"},
                    "SceneBinding": {"_components": ["@.:FixedJoystickView"]}}}]}])");
        RunFor(1.5s); // until the cover has lifted
        joystick = Resolve<JoystickController>();
        walker = Find<SteeredWalker>();
    }

    Ref<JoystickController> joystick;
    Ref<SteeredWalker> walker;
};

// Follows one press from below the drag threshold to the release. A shift of 4 pixels shows
// nothing yet and 5 pixels starts the use, so an ordinary tap does not make the walker move.
TEST_F(JoystickTest, ADragShowsTheJoystickSteersAndDrawsTheBaseAlong) {
    const SceneObject* view = Find<JoystickView>()->sceneObject();
    const Transform* knob = view->transform()->Find("Knob");
    Gestures::DragAndHold(Start, Start + Vector2(4, 0));
    EXPECT_FALSE(view->activeSelf() || walker->isWalking);

    Gestures::MoveTo(Start + Vector2(5, 0));
    EXPECT_TRUE(view->activeSelf() && walker->isWalking);
    Gestures::MoveTo(Start + Vector2(30, 0));
    // The base stays where the finger went down while the knob follows the finger: 30 of 60 pixels
    // gives half strength. Screen right becomes world x.
    EXPECT_THAT(view->transform()->position(), IsAt(270, 400, 0));
    EXPECT_THAT(knob->position(), IsAt(300, 400, 0));
    EXPECT_THAT(walker->direction, IsAt(0.5f, 0, 0));
    // Averages the three channels of the nearest whole pixel, which is enough to tell the light
    // knob from the dark base.
    const auto brightness = [](const Texture& picture, Vector2 at) {
        const Color color = picture.GetPixel(Math::RoundToInt(at.x), Math::RoundToInt(at.y));
        return (color.r + color.g + color.b) / 3;
    };
    const auto dragged = Screenshot("JoystickDrag");
    EXPECT_GT(brightness(*dragged, Start + Vector2(30, 0)), 0.8f); // the knob, under the finger
    EXPECT_LT(brightness(*dragged, Start - Vector2(30, 0)), 0.2f); // the dark base that it leaves

    Gestures::MoveTo(Start + Vector2(0, 200));
    // The finger is at y = 600, 200 pixels from the start but only 60 within reach, so the base is
    // pulled along to 600 - 60 = 540. The strength stops at 1, and screen up becomes world z.
    EXPECT_THAT(view->transform()->position(), IsAt(270, 540, 0));
    EXPECT_THAT(knob->position(), IsAt(270, 600, 0));
    EXPECT_THAT(walker->direction, IsAt(0, 0, 1));
    // The down position moves with the base, so returning to it gives zero although the finger is
    // far from Start.
    Gestures::MoveTo(joystick->downPosition());
    EXPECT_THAT(walker->direction, IsAt(0, 0, 0));

    Gestures::Release();
    EXPECT_FALSE(view->activeSelf() || walker->isWalking);
    EXPECT_LT(brightness(*Screenshot("JoystickReleased"), Start + Vector2(0, 200)), 0.2f);
}

TEST_F(JoystickTest, StiffnessAndAngleClampShapeTheDirections) {
    using enum JoystickSettings::Stiffness;
    const struct {
        JoystickSettings::Stiffness stiffness;
        float maxAngle;
        Vector2 drag, screen;
        // The screen direction and the world direction are listed apart because Semi treats them
        // differently: the drag of 30 pixels stays at half strength on screen but reaches the
        // walker at full length.
        Vector3 world;
    } cases[]{{None, 180, {-30, 0}, {-0.5f, 0}, {-0.5f, 0, 0}},
              {Semi, 180, {-30, 0}, {-0.5f, 0}, {-1, 0, 0}},
              {Full, 180, {0, -30}, {0, -1}, {0, 0, -1}},
              {Full, 30, {30, 0}, {0.5f, 0.866f}, {0.5f, 0, 0.866f}},
              {Full, 30, {-30, -5}, {-0.5f, 0.866f}, {-0.5f, 0, 0.866f}}};
    JoystickSettings& settings = *JoystickSettings::def();
    // With limits of -180 and 180 the clamp changes nothing. Angles count from screen up, so a
    // drag to the right, at 90 degrees, is cut to 30 and becomes (sin 30, cos 30) = (0.5, 0.866).
    settings.clampAngles = true;
    for (const auto& expected : cases) {
        settings.stiffness = expected.stiffness;
        settings.angleMinMax = {-expected.maxAngle, expected.maxAngle};
        Gestures::DragAndHold(Start, Start + expected.drag);
        EXPECT_THAT(joystick->screenDirection(), IsNear(expected.screen, 1e-3f));
        EXPECT_THAT(walker->direction, IsNear(expected.world, 1e-3f));
        Gestures::Release();
    }
}

// Each way of losing the joystick is tried on a press that has not yet become a drag and on one
// that already steers.
TEST_F(JoystickTest, WhateverTakesTheJoystickAwayEndsThePress) {
    auto* permission = Resolve<JoystickEnablePermissionController>();
    auto* catcher = Resolve<EventCatcher>();
    const struct {
        const char* name;
        Action takeAway, giveBack;
    } cases[]{{"disabled", [&] { permission->Disable(this); }, [&] { permission->Enable(this); }},
              {"deactivated", [&] { joystick->Deactivate(); }, [&] { joystick->Activate(); }},
              {"released while blocked", [&] { catcher->blockers.emplace_back(this), Gestures::Release(); },
               [&] { catcher->blockers.clear(); }}};
    for (const auto& way : cases) {
        for (const float moved : {0.0f, 40.0f}) {
            SCOPED_TRACE(fmt::format("{} after moving {}", way.name, moved));
            Gestures::DragAndHold(Start, Start + moved);
            EXPECT_EQ(walker->isWalking, moved > 0);
            way.takeAway();
            Gestures::MoveTo(Start + 80.0f);
            EXPECT_FALSE(walker->isWalking || joystick->down());
            way.giveBack();
            // Giving the joystick back must not revive the old press: the finger is still moving
            // in two of the cases, yet a new press is needed to walk again.
            Gestures::MoveTo(Start - 80.0f);
            EXPECT_FALSE(walker->isWalking);
            Gestures::Release();
        }
    }
}

TEST_F(JoystickTest, ItStaysOffUntilEveryBlockerHasLetGo) {
    auto* permission = Resolve<JoystickEnablePermissionController>();
    // Blocks are kept per holder, so the fixture letting go of its own leaves the one of
    // "tutorial" in force.
    permission->Disable("tutorial");
    permission->Disable(this);
    permission->Enable(this);
    Gestures::DragAndHold(Start, Start + 50.0f);
    EXPECT_FALSE(walker->isWalking);
    permission->Enable("tutorial");
    Gestures::DragAndHold(Start, Start + 50.0f);
    EXPECT_TRUE(walker->isWalking);
}

TEST_F(JoystickTest, AFixedJoystickTakesOnlyItsOwnAreaAndSteersOnlyItsOwnAgent) {
    const auto* knob = Find<RectTransform>("Hud/Pad/Knob");
    // The pad is 400 canvas units wide, 200 pixels on this screen, so a press at x = 201 just
    // misses it and one at x = 200 still counts.
    Gestures::Drag({201, 100}, {231, 100});
    EXPECT_THAT(Find<SteeredTurret>("Aim")->direction, IsAt(0, 0, 0));

    Gestures::DragAndHold({200, 100}, {230, 100});
    RunFor(0.5s);
    // The 30 pixels are measured from where the finger went down, not from the middle of the pad.
    // They make 60 canvas units, half the radius of 120, hence the direction of 0.5. The wait
    // gives the knob time to arrive.
    EXPECT_THAT(knob->anchoredPosition(), IsNear(Vector2(60, 0), 1e-3f));
    EXPECT_THAT(Find<SteeredTurret>("Aim")->direction, IsAt(0.5f, 0, 0));
    EXPECT_THAT(Find<SteeredTurret>("Other")->direction, IsAt(0, 0, 0));
    Gestures::Release();
    RunFor(0.35s);
    EXPECT_EQ(knob->anchoredPosition(), Vector2());
}

}
}
