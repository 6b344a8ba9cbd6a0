#include "CarryingFixture.h"
#include "Core/Routine.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ArrangedCarriers.h"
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

/// One whose lid opens for every crate it hands out.
constexpr std::string_view LiddedStorage = R"({"name": "Storage", "position": [0, 0, 5],
    "template": "Templates/Storages/CrateStorage", "with": {"product": "Configs/Products/FixtureCrate", "spawnTime": 100},
    "components": {"BouncyBoxGetOutAnimation": null,
        "BoxWithLidRepeatableProductGetOutAnimation": {"_lead": "@./Pallet", "_openAngles": [-90, 0, 0]}}})";

/// One that holds a single crate and spawns no more.
constexpr std::string_view OneCrateStorage = R"({"name": "Storage", "position": [0, 0, 5],
    "template": "Templates/Storages/CrateStorage", "with": {"product": "Configs/Products/FixtureCrate", "spawnTime": 100}})";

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

// Two characters at one lidded storage: the second take-out starts the lid over before it has handed out the first
// crate, which must reach its taker all the same rather than be left in the air.
TEST_F(CarryingTest, ALiddedStorageHandsOutEveryCrateThoughTheNextTakeOutCutsItsLidShort) {
    BootStore(LiddedStorage);
    ASSERT_TRUE(RunUntil([&] { return storage()->Has(); }, 5s));
    storage()->Add(1);
    std::vector<ProductView*> handedOut;
    for (int i = 0; i < 2; ++i) {
        storage()->GetOut({this, [&](ProductView* product) { handedOut.push_back(product); }});
    }
    RunFor(0.5s);
    ASSERT_EQ(handedOut.size(), 2U);
    EXPECT_NE(handedOut[0], handedOut[1]);
    EXPECT_FALSE(storage()->Has());
}

// A crate that the hands were still catching when everything is put down lands on its storage's stack, not where the
// hands would have held it.
TEST_F(CarryingTest, ACrateStillJumpingIntoTheHandsWhenAllIsPutDownLandsOnItsStorage) {
    BootStore(OneCrateStorage);
    ASSERT_TRUE(RunUntil([&] { return storage()->Has(); }, 5s));
    auto* hands = player()->GetComponentInChildren<InteractorCharacterHandsProductsCarrier>();
    ProductView* crate = storage()->Spawn();
    hands->Add(crate, /*animate*/ true);
    RunFor(0.05s);
    hands->DropAll();
    RunFor(0.5s);

    ASSERT_EQ(storage()->count(), 2);
    const Transform* stack = storage()->arrangeContainer()->transform();
    ASSERT_EQ(crate->transform()->parent(), stack);
    const std::vector<Vector3>& places = storage()->arrangeContainer()->GetChildrenPositions();
    ASSERT_EQ(places.size(), 2U);
    EXPECT_THAT(crate->transform()->localPosition(), IsAt(places[1].x, places[1].y, places[1].z, 0.01f));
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
