#include "GameCore.GameScene/Controllers/SlotContext/ExhibitionSlotCollectingUnitController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/LimitedProductStorage.h"
#include "Navigation/GridGraph.h"
#include "Navigation/Pathfinder.h"
#include "StoreTest.h"

namespace GameCore::GameScene {

namespace {

using PlayTest = StoreTest;

TEST_F(PlayTest, CratesCarriedFromTheStorageFillTheOpenSlotWithOneAndStayInTheHands) {
    BootStore();
    Buy(slot(0, 1));
    // The full first tier is given its crates, and has its upgrade spot presented, which holds the player a while.
    ASSERT_TRUE(RunUntil([&] { return stages()->upgradePaySection()->sceneObject()->activeSelf(); }, 15s));
    RunFor(8s);
    Sell(slot(0, 0));
    Sell(slot(0, 1));
    auto* storage = Find<LimitedProductStorage>("Storages/LivingRoomRow/Storage0");
    ASSERT_TRUE(RunUntil([&] { return storage->count() == 2; }, 10s)) << "one crate for each open empty slot";

    ASSERT_TRUE(WalkTo(storage->transform()->position()));
    ASSERT_TRUE(RunUntil([&] { return carried() == 2; }, 5s));
    const int inHands = carried();

    ExhibitionSlotUnitView* sofa = slot(0, 0);
    ASSERT_TRUE(WalkTo(sofa->spot()->transform()->position()));
    ASSERT_TRUE(RunUntil([&] { return sofa->model->IsFilled(); }, 5s));
    ASSERT_TRUE(RunUntil([&] { return ItemShown(sofa); }, 5s));
    RunFor(1s);
    EXPECT_EQ(carried(), inHands - 1) << "a slot takes exactly one crate";
    EXPECT_FALSE(slot(0, 1)->model->IsFilled());

    RebootStore();
    EXPECT_TRUE(slot(0, 0)->model->IsFilled());
    EXPECT_TRUE(ItemShown(slot(0, 0)));
}

}

TEST_F(PlayTest, TheWalkingGridKnowsWhereFurnitureStandsAndWhereATierHasGone) {
    BootStore();
    GridGraph& grid = *Pathfinder::active()->FindGraph("Main");
    const auto standsOn = [&](ExhibitionSlotUnitView* slot) { return slot->item()->transform()->position(); };

    // The second slot's furniture appears out of its crate: walkers go round it.
    const Vector3 second = standsOn(slot(0, 1));
    ASSERT_TRUE(grid.IsWalkable(second));
    Buy(slot(0, 1));
    UpgradePaySection& tierSpot = *stages()->upgradePaySection();
    ASSERT_TRUE(RunUntil([&] { return tierSpot.sceneObject()->activeSelf(); }, 15s));
    EXPECT_FALSE(grid.IsWalkable(second));
    EXPECT_FALSE(grid.IsWalkable(standsOn(slot(0, 0))));

    // The next tier takes the first's place, with its slots still empty: nothing stands there now.
    tierSpot.Pay(tierSpot.leftToPay());
    ASSERT_TRUE(RunUntil([&] { return !tier("LivingRoom", "Sofas", 0)->sceneObject()->activeSelf(); }, 5s));
    EXPECT_TRUE(grid.IsWalkable(second));
}

}
