/*
 * Drives simulated fingers over a canvas-wide catcher and checks what is reported back: raw
 * presses, swipe speeds, ray and sphere hits, a hand's touch and a rectangle fitted to its parent.
 * The fixture binds one catcher and one camera in the static container, from which the swipe and
 * cast helpers are then created. Listeners are attached before the gesture they should hear.
 */
#include "Core/Time.h"
#include "Injection/Container.h"
#include "KorvaltCore.Plugins/EventCatchers/CastEventCatcher.h"
#include "KorvaltCore.Plugins/EventCatchers/EventCatcherRepeater.h"
#include "KorvaltCore.Plugins/EventCatchers/SwipeEventCatcher.h"
#include "KorvaltCore.Plugins/Utils/RectTransformUtils.h"
#include "TestSupport/AppTest.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::Tools {
namespace {

class EventCatcherTest : public AppTest {
protected:
    void SetUp() override {
        // The catcher stretches over the whole canvas, so the presses below land on it wherever
        // they fall on the screen.
        canvas = Spawn(R"({"components": {"Canvas": {}, "CanvasScaler": {}, "EventSystem": {}},
            "children": [{"name": "Catcher", "components": {"RectTransform": {"anchor": "Stretch"}, "Image": {}, "EventCatcher": {}}}]})");
        catcher = canvas->GetComponentInChildren<EventCatcher>();
        Container::Static().BindInstance(catcher);
        Container::Static().BindInstance(Spawn(R"({"components": {"Camera": {}}})")->GetComponent<Camera>());
    }

    Ref<SceneObject> canvas;
    Ref<EventCatcher> catcher;
};

TEST_F(EventCatcherTest, ListsPressedFingersAndIgnoresEverythingWhileBlocked) {
    std::string heard;
    catcher->onDown.On(this, [&] { heard += 'v'; });
    catcher->onDrag.On(this, [&] { heard += '-'; });
    catcher->onUp.On(this, [&] { heard += '^'; });

    Gestures::Press({10, 10}, 1);
    Gestures::DragAndHold({100, 100}, {200, 100}, 2);
    // Pointers are listed in the order they went down, not by finger number: index 1 is the second
    // finger, which the drag left at (200, 100).
    EXPECT_EQ(catcher->GetPointer(1)->position, Vector2(200, 100));
    EXPECT_EQ(catcher->GetPointer(2), nullptr);

    // While blockers holds an entry, the move and the lift raise no signal, so they add nothing to
    // the expected string.
    catcher->blockers.push_back(this);
    Gestures::MoveTo({300, 100});
    Gestures::Release();
    catcher->blockers.clear();
    Gestures::Press({100, 100});
    EXPECT_EQ(catcher->pointerCount(), 2) << "the finger that was lifted during the block is listed once";
    Gestures::Release();
    Gestures::Release(1);
    EXPECT_EQ(catcher->pointerCount(), 0);
    EXPECT_EQ(heard, "vv--v^^");
}

TEST_F(EventCatcherTest, ASwipeCoastsToAnExactStop) {
    const auto swipe = Container::Static().Create<SwipeEventCatcher>();
    EveryUpdate(swipe, &SwipeEventCatcher::Tick);
    std::vector<float> speeds;
    swipe->AddListener({this, [&](Vector2 speed) { speeds.push_back(speed.x); }}, 5, 0.1f);

    Gestures::Drag({100, 100}, {110, 100}, 1);
    RunFor(3s);
    ASSERT_GT(speeds.size(), 4u);
    EXPECT_NEAR(speeds[1], 12, 1e-3f); // 20 canvas units in a sixtieth of a second
    // A frame takes 5/60 of the speed away: 12 * (1 - 5 / 60) = 11. The coasting ends with one
    // report of exactly 0 instead of ever smaller speeds.
    EXPECT_NEAR(speeds[2], 11, 1e-3f);
    EXPECT_GT(speeds[speeds.size() - 2], 0.1f);
    EXPECT_EQ(speeds.back(), 0);
}

TEST_F(EventCatcherTest, ASwipeWhileTheGameIsPausedHasNoSpeed) {
    const auto swipe = Container::Static().Create<SwipeEventCatcher>();
    EveryUpdate(swipe, &SwipeEventCatcher::Tick);
    std::vector<Vector2> speeds;
    swipe->AddListener({this, [&](Vector2 speed) { speeds.push_back(speed); }}, 5, 0.1f);

    Time::SetTimeScale(0);
    Gestures::Drag({100, 100}, {110, 100}, 1);
    Time::SetTimeScale(1);
    RunFor(1s);
    ASSERT_FALSE(speeds.empty());
    EXPECT_EQ(speeds.back(), Vector2()) << "it coasts nowhere, for it moved in no time";
    EXPECT_LT(speeds.size(), 5u);
}

TEST_F(EventCatcherTest, ASpherePicksWhatARayJustMisses) {
    // This box spans x from 0.1 to 1.1, so a ray through the screen's centre misses it by 0.1
    // while a sphere of radius 0.2 touches it. The box on layer 2 lies straight ahead, but casts
    // given no mask pass it by; the sphere's up call with LayerMask() counts both.
    Spawn(R"({"position": [0.6, 0, 5], "components": {"BoxCollider": {"size": 1}}})");
    Spawn(R"({"position": [0, 0, 3], "layer": 2, "components": {"BoxCollider": {"size": 1}}})");
    const auto ray = Container::Static().Create<RayCastEventCatcher>();
    const auto sphere = Container::Static().Create<SphereCastEventCatcher>(0.2f);
    std::string heard;
    ray->OnDown(20, CastCallback(this, [&] { heard += "ray "; }));
    sphere->OnDown(20, CastCallback(this, [&] { heard += "sphere "; }));
    const CastAllCallback count(this, [&](std::span<const RaycastHit>, int hits) { heard += std::to_string(hits); });
    ray->OnUp(20, count);
    sphere->OnUp(20, LayerMask(), count);

    Gestures::TapAt({270, 480});
    EXPECT_EQ(heard, "sphere 02");
}

TEST_F(EventCatcherTest, TheHandReportsItsTouchAsItLifts) {
    auto* hand = Spawn(R"({"components": {"EventCatcherRepeater": {"_imgCircle": "@Circle", "_imgHand": "@Hand"}},
        "children": [{"name": "Circle", "components": {"Image": {}}}, {"name": "Hand", "components": {"Image": {}}}]})")
                     ->GetComponent<EventCatcherRepeater>();
    hand->Init(Camera::main());
    bool touched = false;
    hand->Touch({this, [&] { touched = true; }});
    RunFor(0.5s);
    EXPECT_FALSE(touched);
    RunFor(0.1s);
    EXPECT_TRUE(touched);
    EXPECT_FALSE(hand->transform()->Find("Circle")->sceneObject()->activeSelf());
}

TEST_F(EventCatcherTest, ARectangleIsPulledInsideItsParentOrMadeToCoverIt) {
    auto* rect = Spawn(R"({"components": {"RectTransform": {"position": [900, 900], "size": [200, 2400]}}})",
                       canvas->transform())
                     ->GetComponent<RectTransform>();
    // The canvas scale is one half, so the rectangle measures 100 by 1200 pixels in a parent of
    // 540 by 960. Its right edge goes to 530, so x = 530 - 50 = 480; too tall to fit, it gets its
    // bottom edge at 10, so y = 10 + 600 = 610.
    RectTransformUtils::KeepInsideParent(rect, false, 10);
    EXPECT_THAT(rect->transform()->position(), IsAt(480, 610, 0));
}

}
}
