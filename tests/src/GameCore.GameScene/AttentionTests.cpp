/*
 * Plays attention presentations, in which the camera leaves the player to show a thing, and checks
 * the order of their callbacks, who holds the player and how cameras are lent. Notes from the
 * callbacks collect in one list, which the tests both wait on and compare. A joystick nudge tells
 * whether the player is held: under 0.05 units counts as held, over 0.3 as walking. Play is
 * started with a tap before any nudge.
 */
#include "GameCore.GameScene/Controllers/SceneContext/ActionAttentionAnimationController.h"
#include "StoreTest.h"
#include "TestSupport/Gestures.h"

namespace GameCore::GameScene {

namespace {

class AttentionTest : public StoreTest {
protected:
    ActionAttentionAnimationController* attention() const { return Resolve<ActionAttentionAnimationController>(); }
    VirtualCameraController* cameras() const { return Resolve<VirtualCameraController>(); }

    // Only x varies, so two things stand apart on one line. The thing becomes a child of the
    // level.
    Transform* SpawnThing(std::string_view name, float x) {
        return Spawn(fmt::format(R"({{ "name": "{}", "position": [{}, 0, 0] }})", name, x), level()->transform())
            ->transform();
    }
    /// A finger leans right for half a second; how far the player went.
    float Nudge() {
        // The distance is measured from here, so earlier walking does not count. The drag is 60
        // units to the right at the same height.
        const Vector3 before = player()->transform()->position();
        Gestures::DragAndHold({270, 300}, {330, 300});
        RunFor(0.5s);
        Gestures::Release();
        return glm::distance(before, player()->transform()->position());
    }
    /// Records what each callback heard, in order.
    Callback<> Note(std::string what) {
        // The text is captured by value because the callback runs after this call has returned.
        return {this, [this, what] { events.push_back(what); }};
    }

    // GoogleTest builds a new fixture for each test, so this starts empty every time.
    std::vector<std::string> events;
};

TEST_F(AttentionTest, PresentationsRunOneAfterAnotherWhileThePlayerWaits) {
    BootStore();
    Gestures::TapAt({270, 300}); // play
    Transform* sofa = SpawnThing("Sofa", 2);
    Transform* bed = SpawnThing("Bed", -2);

    // The ready callback is passed before the start one, though start is heard first.
    attention()->AnimateScaleUpAndPulse(sofa, 12, Note("sofa ready"), Note("sofa start"), Note("sofa done"), 100);
    attention()->AnimateConfettiAndPulse(bed, 20, Note("bed ready"), Note("bed start"), Note("bed done"), 100);
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }, 1s));
    EXPECT_THAT(events, testing::ElementsAre("sofa start"));
    EXPECT_EQ(attention()->queued(), 1) << "the bed waits for the main camera";
    EXPECT_FALSE(cameras()->isMainActive());
    EXPECT_EQ(sofa->localScale(), Vector3(0)) << "hidden until the camera has arrived";
    EXPECT_LT(Nudge(), 0.05f);

    ASSERT_TRUE(RunUntil([&] { return events.size() > 1; }, 3s));
    EXPECT_EQ(events[1], "sofa ready");
    EXPECT_EQ(sofa->localScale(), Vector3(0));
    ASSERT_TRUE(RunUntil([&] { return sofa->localScale().x > 0.5f; }, 1s)) << "it grows in";

    // Waiting for a third event would stop too early: "bed start" is heard before "sofa done".
    ASSERT_TRUE(RunUntil([&] { return std::ranges::count(events, "sofa done") == 1; }, 5s));
    EXPECT_THAT(events, testing::ElementsAre("sofa start", "sofa ready", "bed start", "sofa done"));
    EXPECT_EQ(bed->localScale(), Vector3(1)) << "confetti does not hide the thing";
    EXPECT_LT(Nudge(), 0.05f) << "the bed holds the player too";

    ASSERT_TRUE(RunUntil([&] { return std::ranges::count(events, "bed done") == 1; }, 6s));
    EXPECT_TRUE(cameras()->isMainActive());
    EXPECT_EQ(sofa->localScale(), Vector3(1));
    EXPECT_GT(Nudge(), 0.3f) << "the player walks again";
}

TEST_F(AttentionTest, WithNoCameraLeftAThingStillComesOutAndThePlayerWalksOn) {
    BootStore();
    Gestures::TapAt({270, 300}); // play
    std::vector<VirtualCamera*> lent{attention()->GetCamera()};
    // Lending starts over once every camera is out, so meeting the first one again means all are
    // collected. With cameras A and B the calls give A, B, A, and the list ends as A, B.
    while (VirtualCamera* next = attention()->GetCamera()) {
        if (next == lent.front()) {
            break;
        }
        lent.push_back(next);
    }
    for (VirtualCamera* camera : lent) {
        camera->sceneObject()->Destroy();
    }
    Step();

    ExpectError("No camera is reserved for presentations.");
    Transform* sofa = SpawnThing("Sofa", 2);
    attention()->AnimateScaleUpAndPulse(sofa, 12, Note("ready"), Note("start"), Note("done"), 100);
    ASSERT_TRUE(RunUntil([&] { return events.size() == 3; }, 2s));
    EXPECT_THAT(events, testing::ElementsAre("start", "ready", "done"));
    EXPECT_TRUE(cameras()->isMainActive());
    EXPECT_GT(Nudge(), 0.3f) << "nothing holds the player";
}

TEST_F(AttentionTest, TheCamerasAreLentInTurnAndAllComeBackWhenNoneIsFree) {
    BootStore();
    VirtualCamera* first = attention()->GetCamera();
    VirtualCamera* second = attention()->GetCamera();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(attention()->GetCamera(), first) << "both were lent, so both are free again";

    // The second camera is already free here, as only the first was lent again. Listed twice, it
    // would come out on both of the next calls; listed once, it leaves none free, and lending
    // starts over with the first.
    attention()->ReturnCamera(second);
    attention()->ReturnCamera(second);
    EXPECT_EQ(attention()->GetCamera(), second);
    EXPECT_EQ(attention()->GetCamera(), first) << "a camera returned twice is listed once";

    // The camera-only form keeps the player until its caller ends it.
    Gestures::TapAt({270, 300});
    attention()->Animate(SpawnThing("Lamp", 1), 17, Note("lamp ready"), Note("lamp start"), 0);
    ASSERT_TRUE(RunUntil([&] { return events.size() == 2; }, 3s));
    // Both callbacks have been heard by now, so the extra second shows that the hold does not run
    // out by itself.
    RunFor(1s);
    EXPECT_LT(Nudge(), 0.05f);
    attention()->OnAnimationComplete();
    EXPECT_TRUE(cameras()->isMainActive());
    EXPECT_GT(Nudge(), 0.3f);
}

}

}
