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

    int reached = 0;
};

TEST_F(RoomProgressionTest, TheEighthSlotUnlocksTheNextRoomWhoseAppearanceIsTheReachedStage) {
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
    ASSERT_TRUE(RunUntil([&] { return room("Bedroom")->paySection()->state() == PaySectionState::Unlocked; }, 5s));
    EXPECT_FALSE(Resolve<VirtualCameraController>()->isMainActive()) << "the unlock is presented";
    ASSERT_TRUE(RunUntil([&] { return Resolve<VirtualCameraController>()->isMainActive(); }, 10s));
    EXPECT_EQ(reached, 0);

    ASSERT_TRUE(WalkTo(room("Bedroom")->paySection()->transform()->position()));
    ASSERT_TRUE(RunUntil([&] { return reached == 1; }, 10s));
    EXPECT_EQ(level()->currentStage()->id(), "Bedroom") << "the paid room, not the one before it";
    RunFor(3s);
    EXPECT_TRUE(room("Bedroom")->isActive);
    EXPECT_EQ(reached, 1);

    RebootStore();
    hub().Get<KCSgnl::LevelSignals::ReachedStage>().On(this, [this] { ++reached; });
    RunFor(1s);
    EXPECT_EQ(level()->currentStage()->id(), "Bedroom");
    EXPECT_EQ(reached, 1) << "a restart sets the stage quietly";
}

}

}
