/*
 * Pins down when a character that stops by an item sets it off, and when that is called off again.
 * The items start inactive and lie together near one spot, so each test switches on the ones it
 * needs. WalkBy then fakes a walk that ends there, and the items count their firings and stops.
 * Firings depend on the time spent standing, so the waits are chosen to fall just before or after
 * a timeout.
 */
#include "CarryingFixture.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractItem.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "Scene/Transform.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::IdleArcade {
namespace {

/// Counts what the character does to it.
class CountingItem final : public InteractItem {
public:
    void Interact(InteractorCharacterModel*) override { ++fired; }
    void StopInteraction(InteractorCharacterModel*) override { ++stopped; }

    int fired = 0;
    int stopped = 0;
};

CONTENT_TYPE(CountingItem);

/// The player among items that lie within reach of its sensor. The tests move it as its walker would, and the joystick
/// tests steer it.
class InteractionTest : public CarryingTest {
protected:
    void SetUp() override {
        // Each box is 1 wide and centred 0.8 or 0.9 from where WalkBy ends, so its near side is
        // 0.3 or 0.4 from the player's position.
        BootStore(R"({"name": "Items", "children": [
            {"name": "Fill", "active": false, "position": [-4, 0, 0.9], "components": {
                "CountingItem": {"_interactTimeout": 0.5}, "BoxCollider": {"isTrigger": true, "size": 1}}},
            {"name": "Slow", "active": false, "position": [-4, 0, 0.8], "components": {
                "CountingItem": {"_interactTimeout": 2}, "BoxCollider": {"isTrigger": true, "size": 1}}},
            {"name": "Instant", "active": false, "position": [-4, 0, 0.9], "components": {
                "CountingItem": {"_instant": true}, "BoxCollider": {"isTrigger": true, "size": 1}}},
            {"name": "Repeatable", "active": false, "position": [-4, 0, 0.9], "components": {
                "CountingItem": {"_interactTimeout": 0.2, "_repeatable": true},
                "BoxCollider": {"isTrigger": true, "size": 1}}}]})");
        model = Resolve<InteractorCharactersCollection>()->mainCharacterModel();
    }

    CountingItem* Use(std::string_view name) const {
        auto* item = Find<CountingItem>(fmt::format("Room/Items/{}", name));
        // The item stays on for the rest of the test unless it is switched off again, and then
        // takes part in later walks.
        item->sceneObject()->SetActive(true);
        return item;
    }

    /// A walk of that length along x, ending by the items.
    void WalkBy(float distance) {
        // The jump to the start comes before StartMoving, so it doesn't count as part of the walk.
        // The two steps give the start and the end a frame each before the stop.
        player()->transform()->SetPosition({-4 - distance, 0, 0});
        player()->StartMoving();
        Step();
        player()->transform()->SetPosition({-4, 0, 0});
        Step();
        player()->StopMoving();
    }

    Ref<MainCharacterModel> model;
};

TEST_F(InteractionTest, OnlyAWalkOfMoreThanAQuarterMetreEndsInAnInteraction) {
    CountingItem* item = Use("Fill");
    // The two distances lie on either side of the quarter metre. Fill needs 0.5 seconds, so the
    // checks at 0.45 and 0.55 catch it before and after.
    for (const auto& [distance, fires] : {std::pair{0.2f, false}, {0.3f, true}}) {
        SCOPED_TRACE(distance);
        item->fired = 0;
        WalkBy(distance);
        RunFor(0.45s);
        EXPECT_EQ(item->fired, 0) << "still filling";
        RunFor(0.1s);
        EXPECT_EQ(item->fired, fires ? 1 : 0);
    }
}

TEST_F(InteractionTest, AWalkAwayAndBackInOneGoEndsInAnInteraction) {
    CountingItem* item = Use("Fill");
    WalkBy(1);
    RunFor(0.6s);
    ASSERT_EQ(item->fired, 1);

    // Off to the far wall and back to the item without a stop: only 0.1 from where the walk began, but a walk.
    player()->StartMoving();
    // The path is about 6 long although its ends are 0.1 apart. A frame at the far point lets the
    // character be seen there, away from the items.
    for (const Vector3& at : {Vector3(-4, 0, -3), Vector3(-4.1f, 0, 0)}) {
        Step();
        player()->transform()->SetPosition(at);
    }
    Step();
    player()->StopMoving();
    RunFor(0.6s);
    EXPECT_EQ(item->fired, 2);
}

TEST_F(InteractionTest, ATapOnTheScreenWhileStandingFiresNothingAgain) {
    CountingItem* item = Use("Fill");
    WalkBy(1);
    RunFor(0.6s);
    ASSERT_EQ(item->fired, 1);
    Gestures::TapAt({270, 300});
    RunFor(0.6s);
    EXPECT_EQ(item->fired, 1);
    EXPECT_FALSE(player()->isMoving());
}

// A nudge of the finger while an item fills, or repeats, stops it like any start of a walk, and the stop after it
// starts nothing: only stepping off and on again takes the item up.
TEST_F(InteractionTest, ATwitchCutsAFillOrRepeatShortAndStartsNothingUntilAWalk) {
    for (const std::string_view name : {"Fill", "Repeatable"}) {
        SCOPED_TRACE(name);
        CountingItem* item = Use(name);
        WalkBy(1);
        RunFor(0.3s);
        // After 0.3 seconds Fill, which needs 0.5, has fired 0 times, and Repeatable, which needs
        // 0.2, once. The same number of stops is then expected.
        const int before = item->fired;
        player()->StartMoving();
        EXPECT_EQ(item->stopped, before) << "each firing is stopped as the nudge begins";
        Step();
        // A nudge of 0.1, below the quarter metre that makes a walk.
        player()->transform()->SetPosition({-4.1f, 0, 0});
        Step();
        player()->StopMoving();
        RunFor(1s);
        EXPECT_EQ(item->fired, before);

        WalkBy(1);
        // Long enough for Fill at 0.5 and too short for Repeatable's second firing at 0.7, so both
        // add exactly one.
        RunFor(0.6s);
        EXPECT_EQ(item->fired, before + 1);
        // Switched off so that the next item is tried alone.
        item->sceneObject()->SetActive(false);
    }
}

TEST_F(InteractionTest, ItemsReachedTogetherFillAsLongAsTheSlowestAndAnInstantOneWins) {
    CountingItem* fill = Use("Fill");
    CountingItem* slow = Use("Slow");
    WalkBy(1);
    // Fill's own 0.5 seconds are long over, but it waits for the 2 seconds of Slow, and both fire
    // together.
    RunFor(1.9s);
    EXPECT_EQ(fill->fired + slow->fired, 0);
    RunFor(0.15s);
    EXPECT_EQ(fill->fired, 1);
    EXPECT_EQ(slow->fired, 1);

    CountingItem* instant = Use("Instant");
    WalkBy(1);
    // Longer than the 2 seconds that Fill and Slow would need, so their unchanged sum shows that
    // the instant item kept them from filling.
    RunFor(2.5s);
    EXPECT_EQ(instant->fired, 2) << "once as the sensor touched it, and once as the character stopped by it";
    EXPECT_EQ(fill->fired + slow->fired, 2) << "nothing more";
}

TEST_F(InteractionTest, ARepeatableItemFiresWhileTheCharacterStandsAndIsStoppedOnceForEachFiring) {
    CountingItem* item = Use("Repeatable");
    WalkBy(1);
    // The first firing comes after the item's timeout and the next ones 0.5 seconds apart, so 1.3
    // lies safely between the third and a fourth at 1.7.
    RunFor(1.3s); // fires at 0.2, 0.7 and 1.2
    EXPECT_EQ(item->fired, 3);
    EXPECT_EQ(item->stopped, 0);
    player()->StartMoving();
    // The stops arrive within StartMoving, before another frame has run.
    EXPECT_EQ(item->stopped, 3);
    RunFor(1s);
    EXPECT_EQ(item->fired, 3);
}

TEST_F(InteractionTest, BlockedInteractionsStartNothingButWhatFiredIsStillStopped) {
    CountingItem* item = Use("Fill");
    WalkBy(1);
    RunFor(0.6s);
    ASSERT_EQ(item->fired, 1);

    // Blocks under one name add up: two blocks less one unblock still leave one, so the next walk
    // fires nothing. The second unblock further down lifts it.
    model->BlockInteractions("Tutorial");
    model->BlockInteractions("Tutorial");
    model->UnblockInteractions("Tutorial");
    WalkBy(1);
    RunFor(0.6s);
    EXPECT_EQ(item->stopped, 1) << "the walk stopped what fired before";
    EXPECT_EQ(item->fired, 1);

    model->UnblockInteractions("Tutorial");
    WalkBy(1);
    RunFor(0.6s);
    EXPECT_EQ(item->fired, 2);
}

TEST_F(InteractionTest, TheJoystickStaysOffUntilEveryOwnerHasGivenMovementBack) {
    // Tries the joystick for real: a drag of 100 held for 0.3 seconds has to move the player by
    // more than 0.5. It lets go before measuring, so it can be used again.
    const auto walksOnDrag = [&] {
        const Vector3 before = player()->transform()->position();
        Gestures::DragAndHold({270, 300}, {270, 400});
        RunFor(0.3s);
        Gestures::Release();
        return glm::distance(player()->transform()->position(), before) > 0.5f;
    };
    model->DisableMovement("Tutorial");
    model->DisableMovement("Dialog");
    // Dialog still holds movement back, so one owner's return isn't enough. Interactions stay off
    // for just as long.
    model->EnableMovement("Tutorial");
    EXPECT_FALSE(walksOnDrag());
    EXPECT_FALSE(model->allowInteractions());
    model->EnableMovement("Dialog");
    EXPECT_TRUE(walksOnDrag());
    EXPECT_TRUE(model->allowInteractions());
}

}
}
