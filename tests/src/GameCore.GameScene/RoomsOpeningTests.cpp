/*
 * Boots a fresh store and checks which room is open, which stage is current and how many slots
 * count towards the next room, then restarts and expects the same again.
 */
#include "GameCore.GameScene/Controllers/SceneContext/GCRoomsOpeningController.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "StoreTest.h"

namespace GameCore::GameScene {
namespace {

class RoomsOpeningTest : public StoreTest {
protected:
    Room* room(std::string_view name) const { return Find<Room>(fmt::format("Rooms/{}", name)); }
};

TEST_F(RoomsOpeningTest, AFreshStoreOpensItsFirstRoomAsTheStageAndTheNextWaitsForEightOpenSlots) {
    BootStore();
    Room* living = room("LivingRoom");
    Room* bedroom = room("Bedroom");
    EXPECT_TRUE(living->isActive);
    EXPECT_FALSE(bedroom->isActive);
    ASSERT_TRUE(level()->currentStage());
    EXPECT_EQ(level()->currentStage()->id(), "LivingRoom");
    EXPECT_EQ(bedroom->paySection()->state(), PaySectionState::Locked);

    // Only the tier that is shown counts: the second tier's slots are hidden.
    EXPECT_EQ(GCRoomsOpeningController::CountOpenedShownSlots(*living), 1);
    // The store starts with one counted slot, so this purchase makes two, still six short of
    // unlocking the bedroom.
    Buy(slot(0, 1));
    RunFor(2s);
    EXPECT_EQ(GCRoomsOpeningController::CountOpenedShownSlots(*living), 2);
    EXPECT_EQ(bedroom->paySection()->state(), PaySectionState::Locked) << "two slots of eight";

    RebootStore();
    // Rooms and slots are looked up again after the restart; the pointers taken before it are not
    // used.
    EXPECT_TRUE(room("LivingRoom")->isActive);
    EXPECT_EQ(level()->currentStage()->id(), "LivingRoom");
    EXPECT_EQ(GCRoomsOpeningController::CountOpenedShownSlots(*room("LivingRoom")), 2);
}

}
}
