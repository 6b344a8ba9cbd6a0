#include "CarryingFixture.h"
#include "Core/Routine.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"

namespace KorvaltCore::IdleArcade {
namespace {

/// A storage that is sold as a unit, and not bought yet.
constexpr std::string_view StorageForSale = R"({"name": "Storage", "position": [0, 0, 5],
    "template": "Templates/Storages/CrateStorage", "with": {"product": "Configs/Products/FixtureCrate"},
    "components": {"ProductStorageUnitView": {}},
    "children": [{"name": "Section", "components": {"UnitPaySection": {}}}]})";

/// One that gives a crate for every fill and holds only one, so that at times its only crate is still falling in.
constexpr std::string_view RepeatableStorage = R"({"name": "Storage", "position": [0, 0, 5],
    "template": "Templates/Storages/CrateStorage", "with": {"product": "Configs/Products/FixtureCrate", "spawnTime": 1},
    "components": {"LimitedProductStorage": {"_maxAmount": 1},
        "ProductStorageInteractItem": {"_instant": false, "_continued": false, "_repeatable": true, "_interactTimeout": 0.3}}})";

/// One that gives a crate every two seconds, so that a take-out is under way for long.
constexpr std::string_view SlowStorage = R"({"name": "Storage", "position": [0, 0, 5],
    "template": "Templates/Storages/CrateStorage", "with": {"product": "Configs/Products/FixtureCrate"},
    "components": {"LimitedProductStorage": {"_gettingOutDelay": 2}}})";

TEST_F(CarryingTest, AStorageStartsSpawningWhenItsUnitIsPaidForHoweverThatHappens) {
    BootStore(StorageForSale);
    RunFor(2s);
    EXPECT_EQ(storage()->count(), 0);

    // A video buys a unit without paying in, so the section becomes paid with no payment reported.
    Find<UnitPaySection>("Room/Storage/Section")->SetState(PaySectionState::Payed);
    RunFor(0.3s);
    EXPECT_EQ(storage()->count(), 1) << "the first crate drops at once, with no random delay";
}

TEST_F(CarryingTest, ARepeatableStorageWhoseCrateIsStillFallingGivesNothingAndGoesOn) {
    BootStore(RepeatableStorage);
    int firedWhileFalling = 0;
    hub().Get<IASgnl::ProductStorageSignals::Interact>().On(this, [&](InteractorCharacterModel*, ProductStorage* at) {
        firedWhileFalling += at->count() > 0 && !at->Has() ? 1 : 0;
    });
    ASSERT_TRUE(RunUntil([&] { return storage()->Has(); }, 5s));
    ASSERT_TRUE(WalkTo(StoragePoint));
    ASSERT_TRUE(RunUntil([&] { return carried() == 1; }, 3s));

    // Back off, and step up again while the next crate is in the air: the fill ends before it lands.
    ASSERT_TRUE(WalkTo(StoragePoint - Vector3(0, 0, 1)));
    ASSERT_TRUE(RunUntil([&] { return storage()->count() == 1 && !storage()->Has(); }, 5s));
    ASSERT_TRUE(WalkTo(StoragePoint));
    ASSERT_TRUE(RunUntil([&] { return carried() == 2; }, 5s));
    EXPECT_GT(firedWhileFalling, 0) << "the storage was never asked while its crate was falling";
}

TEST_F(CarryingTest, ATakeOutUnderWayEndsWithItsScene) {
    BootStore(SlowStorage);
    ASSERT_TRUE(RunUntil([&] { return storage()->count() == 4; }, 15s));
    const int idle = RunningRoutineCount();
    ASSERT_TRUE(WalkTo(StoragePoint));
    ASSERT_TRUE(RunUntil([&] { return carried() == 1; }, 3s));
    EXPECT_GT(RunningRoutineCount(), idle);

    level()->Restart();
    ASSERT_TRUE(RunUntilReloaded());
    ASSERT_TRUE(RunUntil([&] { return storage()->count() == 4; }, 15s));
    RunFor(3s); // longer than the take-out's wait, which must not resume
    EXPECT_EQ(carried(), 0);
    EXPECT_EQ(RunningRoutineCount(), idle);
}

TEST_F(CarryingTest, AShelfThatIsFullStillWaitsForTheCharacterButNotBeyondItsScene) {
    BootStore();
    ASSERT_TRUE(RunUntil([&] { return storage()->count() == 4; }, 15s));
    const int idle = RunningRoutineCount();
    ASSERT_TRUE(WalkTo(StoragePoint));
    ASSERT_TRUE(RunUntil([&] { return carried() == 4; }, 5s));
    ASSERT_TRUE(WalkTo(ShelfPoint));
    ASSERT_TRUE(RunUntil([&] { return shelf()->held() == 3; }, 3s));
    ASSERT_TRUE(RunUntil([&] { return storage()->count() == 4; }, 15s)); // its spawner as it was at first
    RunFor(1s);
    EXPECT_EQ(RunningRoutineCount(), idle + 1) << "the last crate might still fit once the shelf has room";

    level()->Restart();
    ASSERT_TRUE(RunUntilReloaded());
    ASSERT_TRUE(RunUntil([&] { return storage()->count() == 4; }, 15s));
    RunFor(1s);
    EXPECT_EQ(RunningRoutineCount(), idle);
}

}
}
