/*
 * Follows a grown store from its seventh open slot to the purchase of the next room, and checks
 * where the player's money goes on the way. Payment happens by walking onto spots, so the tests
 * wait for conditions instead of reading results right after a walk. Both end with a restart to
 * show what the save keeps: the stage that was reached, and a payment only partly made.
 */
#include "GameCore.GameScene/Controllers/SceneContext/GCRoomsOpeningController.h"
#include "GrownStoreTest.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "TestSupport/Gestures.h"

namespace GameCore::GameScene {

namespace {

class RoomProgressionTest : public GrownStoreTest {
protected:
    PaySection* eighthSlot() const { return slot(0, 7)->paySection(); }

    // Counts the ReachedStage signals. It belongs to the fixture and not to the store, so it keeps
    // its value over a restart.
    int reached = 0;
};

TEST_F(RoomProgressionTest, TheEighthSlotUnlocksTheNextRoomWhoseAppearanceIsTheReachedStage) {
    // Seven is one short of what the bedroom needs, so the single slot bought below is what
    // unlocks it.
    BootWithOpenSlots(7);
    hub().Get<KCSgnl::LevelSignals::ReachedStage>().On(this, [this] { ++reached; });
    Gestures::TapAt({270, 300}); // play
    Resolve<PlayerSoftCurrencyCollectModel>()->Earn(1000);

    EXPECT_EQ(GCRoomsOpeningController::CountOpenedShownSlots(*room("LivingRoom")), 7);
    EXPECT_EQ(room("Bedroom")->paySection()->state(), PaySectionState::Locked);
    EXPECT_EQ(level()->currentStage()->id(), "LivingRoom");

    // The player pays the eighth slot on foot and closes its presentation; the bedroom opens with confetti.
    ASSERT_TRUE(WalkTo(eighthSlot()->transform()->position()));
    ASSERT_TRUE(RunUntil([&] { return slot(0, 7)->isActive; }, 10s));
    ASSERT_TRUE(CloseDialog());
    ASSERT_TRUE(RunUntil([&] { return room("Bedroom")->paySection()->state() == PaySectionState::Unlocked; }, 15s));
    EXPECT_FALSE(Resolve<VirtualCameraController>()->isMainActive()) << "the unlock is presented";
    ASSERT_TRUE(RunUntil([&] { return Resolve<VirtualCameraController>()->isMainActive(); }, 10s));
    // Unlocking the bedroom and presenting it is not yet reaching it; the signal waits for the
    // purchase.
    EXPECT_EQ(reached, 0);

    ASSERT_TRUE(WalkTo(room("Bedroom")->paySection()->transform()->position()));
    ASSERT_TRUE(RunUntil([&] { return reached == 1; }, 10s));
    EXPECT_EQ(level()->currentStage()->id(), "Bedroom") << "the paid room, not the one before it";
    // Leaves time for a second signal to arrive, which the count of 1 below would then show.
    RunFor(3s);
    EXPECT_TRUE(room("Bedroom")->isActive);
    EXPECT_EQ(reached, 1);
    // The purchase closes the living room's stage and opens the bedroom's; the level run itself goes on.
    EXPECT_EQ(AnalyticsLines<Analytics>(),
              (std::vector<std::string>{"levelStarted LivingRoom", "levelCompleted", "levelStarted Bedroom"}));
    EXPECT_EQ(AnalyticsLines<ProgressionAnalytics>(), (std::vector<std::string>{"progression start level1"}));

    RebootStore();
    // The handler is attached again after the restart, so a repeated signal would raise the count
    // from 1 to 2.
    hub().Get<KCSgnl::LevelSignals::ReachedStage>().On(this, [this] { ++reached; });
    RunFor(1s);
    EXPECT_EQ(level()->currentStage()->id(), "Bedroom");
    EXPECT_EQ(reached, 1) << "a restart sets the stage quietly";
}

TEST_F(RoomProgressionTest, MoneyGoesOnlyIntoTheSpotThePlayerStandsOn) {
    BootWithOpenSlots(3);
    Gestures::TapAt({270, 300}); // play
    auto* money = Resolve<PlayerSoftCurrencyCollectModel>();
    money->Earn(10); // half a slot: the payment stays partial
    // Adds up the money lying in sections that are not fully paid, hidden ones included. Finished
    // sections count as 0, so the opened slots do not blur the sum.
    const auto paidIn = [] {
        int sum = 0;
        for (const PaySection* section : Scenes::Get().FindComponents<PaySection>(true)) {
            sum += section->state() == PaySectionState::Payed ? 0 : section->payed();
        }
        return sum;
    };
    ASSERT_EQ(paidIn(), 0);

    // The way to the fourth slot passes by the corner of the fifth's spot.
    PaySection* fourth = slot(0, 3)->paySection();
    ASSERT_TRUE(WalkTo(fourth->transform()->position()));
    ASSERT_TRUE(RunUntil([&] { return money->total() == 0; }, 5s));
    RunFor(1s);
    EXPECT_EQ(fourth->payed(), 10);
    EXPECT_EQ(slot(0, 4)->paySection()->payed(), 0) << "passed over, never stood on";
    // No coin is lost or made on the way: 0 in the purse and 10 in the spots is what was earned.
    EXPECT_EQ(money->total() + paidIn(), 10);

    ASSERT_TRUE(WalkTo({0, 0, 0}));
    RebootStore();
    EXPECT_EQ(slot(0, 3)->paySection()->payed(), 10) << "kept";
    // The same sum after the restart shows that the part payment was neither handed back nor
    // counted twice.
    EXPECT_EQ(Resolve<PlayerSoftCurrencyCollectModel>()->total() + paidIn(), 10);
}

}

}
