/*
 * Checks on the fixture store how the storage rows follow the exhibition slots of their rooms. The
 * row controllers come from the container of the "Storages" object, while the storages and their
 * pay sections are found by scene path. One test compares crate counts with the open empty slots,
 * the other follows a row from locked to revealed to unlocked and across a reboot. RunUntil waits
 * for a change that takes game time, and RunFor then shows that nothing further happens.
 */
#include "GameCore.GameScene/Controllers/RoomContext/CrateProductStoragesOpeningController.h"
#include "KorvaltCore.IdleArcade/Misc/PaySectionState.h"
#include "StoreTest.h"

namespace GameCore::GameScene {

namespace {

class StorageTest : public StoreTest {
protected:
    LimitedProductStorage* storage(std::string_view row, int index) const {
        return Find<LimitedProductStorage>(fmt::format("Storages/{}/Storage{}", row, index));
    }
    template <class T>
    T* controller() const {
        return Find<ObjectContext>("Storages")->container().Resolve<T>();
    }
    PaySectionState state(std::string_view row, int index) const {
        return Find<UnitView>(fmt::format("Storages/{}/Storage{}", row, index))->paySection()->state();
    }
};

TEST_F(StorageTest, SpawnersMakeNoMoreCratesThanTheRoomsEmptyOpenSlotsTake) {
    BootStore();
    auto& row = *controller<LivingRoomCrateProductStoragesOpeningController>();
    LimitedProductStorage* first = storage("LivingRoomRow", 0);
    EXPECT_EQ(state("LivingRoomRow", 0), PaySectionState::Payed);
    EXPECT_EQ(state("LivingRoomRow", 1), PaySectionState::Unlocked);

    // One open empty slot: one crate. Slots not bought and those on the hidden tier want none.
    ASSERT_TRUE(RunUntil([&] { return first->count() == 1; }, 5s));
    // The count has just reached 1, so these seconds give a spawner time to overshoot.
    RunFor(3s);
    EXPECT_EQ(first->count(), 1);
    EXPECT_TRUE(row.IsMax(first));

    Buy(slot(0, 1));
    ASSERT_TRUE(RunUntil([&] { return first->count() == 2; }, 5s));
    // The crate comes from the pool and not from the storage, so both stored crates stay although
    // only slot 1 is still empty. IsMax must therefore also hold when the count is above the need,
    // here 2 against 1.
    DropCrate(slot(0, 0));
    RunFor(3s);
    EXPECT_EQ(first->count(), 2) << "a filled slot wants no crate";
    EXPECT_TRUE(row.IsMax(first));
}

TEST_F(StorageTest, ARoomsRowShowsOnceAnyOfItsExhibitionsOpensASlot) {
    BootStore();
    auto& row = *controller<BedroomCrateProductStoragesOpeningController>();
    EXPECT_FALSE(row.revealed());
    EXPECT_EQ(state("BedroomRow", 0), PaySectionState::Locked);
    EXPECT_EQ(storage("BedroomRow", 0)->count(), 0);

    // The room's second exhibition is bought, and opens the room's first slot.
    ExhibitionSlotUnitView* wardrobe = tier("Bedroom", "Wardrobes", 0)->slots().front();
    EXPECT_FALSE(wardrobe->sceneObject()->activeInHierarchy());
    Buy(Find<UnitView>("Rooms/Bedroom/Exhibitions/Wardrobes"));
    ASSERT_TRUE(RunUntil([&] { return wardrobe->sceneObject()->activeInHierarchy(); }, 3s));
    // The exhibition's purchase only puts the slot up for sale; the row waits for a slot that is
    // paid for.
    EXPECT_FALSE(row.revealed());
    EXPECT_EQ(wardrobe->paySection()->state(), PaySectionState::Unlocked);
    Buy(wardrobe);
    ASSERT_TRUE(RunUntil([&] { return row.revealed(); }, 5s));
    EXPECT_EQ(row.CountSlotActive(), 1);
    // A camera shows the row's first storage, and the row is laid out once it is there.
    EXPECT_EQ(state("BedroomRow", 0), PaySectionState::Locked);
    ASSERT_TRUE(RunUntil([&] { return state("BedroomRow", 0) == PaySectionState::Unlocked; }, 15s));
    EXPECT_GT(Find<UnitView>("Storages/BedroomRow/Storage0")->paySection()->price(), 0);

    // A second slot opened in the same room, by its other exhibition, must leave the unlocked
    // storage as it is.
    Buy(tier("Bedroom", "Beds", 0)->slots().front());
    RunFor(2s);
    EXPECT_EQ(state("BedroomRow", 0), PaySectionState::Unlocked);

    RebootStore();
    EXPECT_TRUE(controller<BedroomCrateProductStoragesOpeningController>()->revealed());
    EXPECT_EQ(state("BedroomRow", 0), PaySectionState::Unlocked);
}

}

}
