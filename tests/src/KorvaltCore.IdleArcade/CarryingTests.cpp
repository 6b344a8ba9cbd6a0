#include "CarryingFixture.h"
#include "KorvaltCore.Game/Controllers/VCamControllers/VirtualCameraController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/Walkers.h"
#include "Scene/Transform.h"

namespace KorvaltCore::IdleArcade {
namespace {

TEST_F(CarryingTest, TakesCratesUpToTheHandsCapacityFillsTheShelfAndKeepsItAfterARestart) {
    BootStore();
    ASSERT_TRUE(RunUntil([&] { return storage()->count() == 4; }, 15s));
    const auto* walker = player()->GetComponent<MainCharacterSimpleWalkerController>();
    EXPECT_EQ(walker->movementSpeed, player()->runningSpeed());

    ASSERT_TRUE(WalkTo(StoragePoint));
    ASSERT_TRUE(RunUntil([&] { return carried() == 4; }, 5s));
    RunFor(1s); // the storage refills, but the hands are full
    EXPECT_EQ(carried(), 4);
    EXPECT_EQ(walker->movementSpeed, player()->walkingSpeed());

    ASSERT_TRUE(WalkTo(ShelfPoint));
    ASSERT_TRUE(RunUntil([&] { return shelf()->held() == 3; }, 3s));
    RunFor(1s);
    EXPECT_EQ(carried(), 1);
    EXPECT_EQ(shelf()->module()->productsCarriers()[0]->products().size(), 3U);

    Reboot();
    RunFor(1.5s);
    EXPECT_EQ(shelf()->held(), 3);
    EXPECT_EQ(shelf()->module()->productsCarriers()[0]->products().size(), 3U);
    EXPECT_EQ(carried(), 0);
}

TEST_F(CarryingTest, Screenshot) {
    BootStore();
    Resolve<VirtualCameraController>()->SetFollow(player()->transform(), {"Main"});
    ASSERT_TRUE(RunUntil([&] { return storage()->count() == 4; }, 15s));
    ASSERT_TRUE(WalkTo(StoragePoint));
    ASSERT_TRUE(RunUntil([&] { return carried() == 4; }, 5s));
    ASSERT_TRUE(WalkTo({1.5f, 0, 1.5f}));
    RunFor(1s);
    Screenshot("carrying");
}

}
}
