/*
 * Plays the carrying of crates from end to end: the storage fills, the player walks up and loads
 * its hands, and the crates go to the shelf, back to their storage, or into a picture. Each test
 * first waits for four crates in the storage, so that a full load is ready when the player
 * arrives.
 */
#include "CarryingFixture.h"
#include "KorvaltCore.Game/Controllers/VCamControllers/VirtualCameraController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/Walkers.h"
#include "KorvaltCore.IdleArcade/UI/ButtonDropAll.h"
#include "Rendering/Camera.h"
#include "Rendering/Graphics.h"
#include "Scene/Transform.h"
#include "TestSupport/Gestures.h"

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
    // Four carried less the three that the shelf has room for.
    EXPECT_EQ(carried(), 1);
    EXPECT_EQ(shelf()->module()->productsCarriers()[0]->products().size(), 3U);

    // The shelf's count is saved and its crates come back, while the hands start empty. The
    // helpers used below look their objects up again, so they read the new level.
    Reboot();
    RunFor(1.5s);
    EXPECT_EQ(shelf()->held(), 3);
    EXPECT_EQ(shelf()->module()->productsCarriers()[0]->products().size(), 3U);
    EXPECT_EQ(carried(), 0);
}

TEST_F(CarryingTest, TheDropAllButtonShowsWhileCarryingAndPutsTheCratesBackOnTheirStorage) {
    BootStore(R"({"name": "Storage", "position": [0, 0, 5], "template": "Templates/Storages/CrateStorage",
        "with": {"product": "Configs/Products/FixtureCrate", "spawnTime": 0.5}})");
    const auto* button = Find<ButtonDropAll>();
    ASSERT_TRUE(RunUntil([&] { return storage()->count() == 4; }, 15s));
    EXPECT_FALSE(button->sceneObject()->activeInHierarchy());

    ASSERT_TRUE(WalkTo(StoragePoint));
    ASSERT_TRUE(RunUntil([&] { return carried() == 4; }, 5s));
    // Two metres back from the storage, so that it refills without the hands taking more.
    ASSERT_TRUE(WalkTo(StoragePoint - Vector3(0, 0, 2)));
    ASSERT_TRUE(RunUntil([&] { return storage()->count() == 2 && storage()->Has(); }, 10s));
    ASSERT_TRUE(Gestures::Tap(button));

    // The stack takes back what fits and the pool the rest; a crate already falling in lands on top all the same.
    EXPECT_EQ(carried(), 0);
    RunFor(1.2s);
    // Two on the stack and two of the four carried make 4; a crate still in the air can make it 5.
    EXPECT_GE(storage()->count(), 4);
    EXPECT_LE(storage()->count(), 5);
    EXPECT_FALSE(button->sceneObject()->activeInHierarchy());
    // The count alone could reach zero with crates still hanging in the hands, so their parent is
    // checked too.
    const Transform* hands = player()->transform()->Find("Hands/Stack");
    EXPECT_EQ(hands->childCount(), 0);
}

TEST_F(CarryingTest, ThePictureShowsTheStackInThePlayersHands) {
    BootStore();
    Resolve<VirtualCameraController>()->SetFollow(player()->transform(), {"Main"});
    ASSERT_TRUE(RunUntil([&] { return storage()->count() == 4; }, 15s));
    ASSERT_TRUE(WalkTo(StoragePoint));
    ASSERT_TRUE(RunUntil([&] { return carried() == 4; }, 5s));
    // Clear of both the storage and the shelf, so the stack stays at four for the picture.
    ASSERT_TRUE(WalkTo({1.5f, 0, 1.5f}));
    RunFor(1s);

    const auto picture = Screenshot("Carrying");
    const Transform* stack = player()->transform()->Find("Hands/Stack");
    // Four crates are 1.56 high, so their middle is at about 0.8.
    const Vector3 middle = stack->TransformPoint({0, 0.8f, 0}); // of four crates, each 0.39 high
    const Vector2 onScreen(Camera::main()->WorldToScreenPoint(middle));
    int crateColoured = 0;
    for (int y = -20; y < 20; ++y) {
        for (int x = -20; x < 20; ++x) {
            // Each channel may be off by just under 0.2, which leaves room for light and shade on
            // the wood.
            const Color off = picture->GetPixel(int(onScreen.x) + x, int(onScreen.y) + y) - Color::Hex(0xD3935A);
            crateColoured += std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.2f;
        }
    }
    EXPECT_GT(crateColoured, 200) << "of 1600 pixels, the wood of the crates";
    EXPECT_LT(App::Get<Graphics>().stats().drawCalls, 150);
}

}
}
