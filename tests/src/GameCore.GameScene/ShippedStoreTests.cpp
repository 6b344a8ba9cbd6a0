/*
 * Plays the shipped store through its first stretch of progress: open the living room's slots, buy
 * the bedroom, carry a crate into it, grow its stand and unlock the office. Each stage builds on
 * the one before, so the order of the steps matters, and most changes are waited for because the
 * store presents them over time. Prices are compared with the shipped price lists instead of fixed
 * numbers, so retuning a list does not break the test. Purchases go through Buy or Pay, while the
 * crate is really carried on foot.
 */
#include "GameCore.GameScene/LevelItems/AssistantsHireSpotView.h"
#include "GameCore.GameScene/LevelItems/Rooms/RoomFacades.h"
#include "GameCore.GameScene/Models/ExhibitionSlotUnitModel.h"
#include "GameCore.GameScene/Saves/TutorialPassedSaveProperty.h"
#include "KorvaltCore.Game/Configs/UpgradePropertyDataConfig.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/ProductsCarriersController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/LimitedProductStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorageLists.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/WorkSection.h"
#include "KorvaltCore.IdleArcade/Misc/PaySectionState.h"
#include "StoreTest.h"

#include <fstream>

namespace GameCore::GameScene {

namespace {

/// The store as it ships, on a save whose tutorial has been passed.
class ShippedStoreTest : public StoreTest {
protected:
    void BootShippedStore() {
        // Replaces the fixture level under its own name, so the usual boot loads the shipped store
        // without further settings.
        WriteContent("FixtureLevel", R"({ "template": "Templates/Levels/Store" })");
        // Every crate of the store, in place of the fixtures' one.
        std::ifstream products(config.contentDirs.back() / "Settings/ProductsSettings.json");
        WriteContent("Settings/ProductsSettings", std::string(std::istreambuf_iterator<char>(products), {}));
        BootStore();
        // The flag can be set once a booted store provides the property. The restart then gives a
        // store that starts with the tutorial already passed.
        Resolve<TutorialPassedSaveProperty>()->SetValue(true);
        RebootStore();
    }

    // Returns null for an id that no room has. The helpers below use the result unchecked, so they
    // need an id that exists.
    Room* room(std::string_view id) const {
        for (Room* each : *Resolve<RoomsList>()) {
            if (each->id() == id) {
                return each;
            }
        }
        return nullptr;
    }
    ExhibitionUnitView* exhibition(std::string_view roomId, int index) const {
        return (*room(roomId)->GetComponent<GCRoomFacade>()->exhibitions())[index];
    }
    static ExhibitionStage* tierOf(ExhibitionUnitView* exhibition, int tier) { return (*exhibition->stages())[tier]; }
    static PaySectionState state(UnitView* unit) { return unit->paySection()->state(); }
    /// What the price list asks at that level.
    static int PriceAt(std::string_view config, int level) {
        return Resources::Load<UpgradePropertyDataConfig>(fmt::format("Configs/Prices/{}", config))
            ->valueConfig.CalculateToInt(level);
    }
    ProductStorageUnitView* bedroomStorage() const {
        return Find<ProductStorageUnitView>("Sector1/Storages/BedroomRow/Storage0");
    }

    /// Buys the exhibition if it is not open yet, then the slots of its first tier from `from` on.
    void OpenSlots(ExhibitionUnitView* exhibition, int from = 0) {
        ExhibitionStage* first = tierOf(exhibition, 0);
        if (!exhibition->isActive) {
            Buy(exhibition);
            // A newly bought exhibition does not offer its slots at once; buying goes on when the
            // first of them is unlocked.
            ASSERT_TRUE(RunUntil([&] { return state(first->slots().front()) == PaySectionState::Unlocked; }, 5s));
        }
        for (int i = from; i < static_cast<int>(first->slots().size()); ++i) {
            // A failed assertion leaves this helper but not the test that called it. The slot's
            // name in the message tells which one was not ready.
            ASSERT_EQ(state(first->slots()[i]), PaySectionState::Unlocked) << first->slots()[i]->name();
            Buy(first->slots()[i]);
        }
    }

    [[nodiscard]] bool WalkThrough(std::initializer_list<Vector3> points) {
        // The points are walked in order, and all_of stops at the first that is not reached, so
        // the player does not head on from a wrong place.
        return std::ranges::all_of(points, [this](Vector3 point) { return WalkTo(point, 0.5f); });
    }
};

TEST_F(ShippedStoreTest, EightOpenSlotsOpenTheNextRoomWhoseOwnCratesFillItsSlotsAndWhoseStandsGrow) {
    BootShippedStore();
    Gestures::TapAt({270, 300}); // play
    Resolve<PlayerSoftCurrencyCollectModel>()->Earn(100000);
    Room* bedroom = room("Bedroom");
    EXPECT_EQ(state(bedroom), PaySectionState::Locked);
    EXPECT_EQ(state(room("Office")), PaySectionState::Locked);
    EXPECT_FALSE(bedroom->workSection()->sceneObject()->activeSelf()) << "its furniture waits until it is bought";
    EXPECT_FALSE(Find<AssistantsHireSpotView>("Sector1/LivingRoom/HireSpot")->sceneObject()->activeSelf());

    // Two slots of the first exhibition are open from the start: six more make eight, the last one on the second stand.
    OpenSlots(exhibition("LivingRoom", 0), 2);
    OpenSlots(exhibition("LivingRoom", 1));
    ASSERT_TRUE(RunUntil([&] { return state(bedroom) == PaySectionState::Unlocked; }, 30s));
    EXPECT_EQ(state(room("Office")), PaySectionState::Locked);
    EXPECT_EQ(bedroom->paySection()->price(), PriceAt("Rooms", 1));
    ASSERT_TRUE(RunUntil(
        [&] { return Find<AssistantsHireSpotView>("Sector1/LivingRoom/HireSpot")->sceneObject()->activeSelf(); }, 10s))
        << "two open exhibitions bring the living room's hire spot";

    Buy(bedroom);
    ASSERT_TRUE(RunUntil([&] { return bedroom->isActive && bedroom->workSection()->sceneObject()->activeSelf(); }, 5s));
    EXPECT_FALSE(bedroom->paySection()->sceneObject()->activeSelf()) << "the spot and the rope across the door go";
    // The shipped store reports the purchase: the living room's stage ends and the bedroom's begins, while the level's
    // own run goes on.
    const std::vector<std::string> reported = AnalyticsLines<Analytics>();
    // Guards the step back of three from the end, which would be invalid on a shorter list. The
    // store has been booted twice by now, so the last lines are compared and not the whole list.
    ASSERT_GE(reported.size(), 3u);
    EXPECT_EQ(std::vector(reported.end() - 3, reported.end()),
              (std::vector<std::string>{"levelStarted LivingRoom", "levelCompleted", "levelStarted Bedroom"}));
    EXPECT_EQ(AnalyticsLines<ProgressionAnalytics>().back(), "progression start level1");
    ExhibitionUnitView* suite = exhibition("Bedroom", 0);
    ExhibitionUnitView* corner = exhibition("Bedroom", 1);
    ASSERT_TRUE(RunUntil([&] { return state(tierOf(suite, 0)->slots().front()) == PaySectionState::Unlocked; }, 5s));
    EXPECT_EQ(tierOf(suite, 0)->slots().front()->paySection()->price(), PriceAt("BedroomSlotTier1", 1));
    EXPECT_EQ(state(corner), PaySectionState::Unlocked);
    EXPECT_EQ(corner->paySection()->price(), PriceAt("BedroomExhibition", 1));
    EXPECT_EQ(state(bedroomStorage()), PaySectionState::Hidden) << "the bedroom's row waits for its first slot";

    // The first slot brings the bedroom's crates; the player carries one from the hall into the room.
    ExhibitionSlotUnitView* bed = tierOf(suite, 0)->slots().front();
    Buy(bed);
    ASSERT_TRUE(RunUntil([&] { return state(bedroomStorage()) == PaySectionState::Unlocked; }, 10s));
    EXPECT_EQ(bedroomStorage()->paySection()->price(), PriceAt("BedroomStorage", 1));
    RunFor(2s);
    Buy(bedroomStorage());
    // The cast gives null if the storage is of another kind, so it is checked before the count is
    // read.
    auto* crates = dynamic_cast<LimitedProductStorage*>(bedroomStorage()->productStorage());
    ASSERT_NE(crates, nullptr);
    ASSERT_TRUE(RunUntil([&] { return crates->count() == 1; }, 10s)) << "one crate for the one open empty slot";
    // Round the living room's row, which stands just in front of it.
    const Vector3 storage = bedroomStorage()->transform()->position();
    ASSERT_TRUE(WalkThrough({{-3, 0, 0.3}, storage + Vector3(0, 0, 0.3)}));
    ASSERT_TRUE(RunUntil([&] { return carried() >= 1; }, 5s));
    const Vector3 doorway = bedroom->paySection()->transform()->position();
    // The way leads back round the row, along the hall at z -2.5 until level with the door, then
    // through it to a point 3 units inside.
    ASSERT_TRUE(WalkThrough({{-3, 0, 0.3}, {-1, 0, -2.5}, {doorway.x, 0, -2.5}, doorway + Vector3(0, 0, 3)}));
    const auto& hands = *Resolve<InteractorCharactersCollection>()->mainCharacterModel()->productsCarriersController;
    // Makes sure that what the player holds is not the living room's crate, so the bed has to be
    // filled by the bedroom's own.
    ASSERT_FALSE(hands.IsCarryingProduct(Resources::Load<ProductDataConfig>("Configs/Products/LivingRoomCrate")));
    // Taken after the walk and just before the bed, so that the drop by one below is the bed's
    // doing.
    const int inHands = carried();
    ASSERT_TRUE(WalkTo(bed->spot()->transform()->position()));
    ASSERT_TRUE(RunUntil([&] { return bed->model->IsFilled() && ItemShown(bed); }, 5s));
    EXPECT_EQ(carried(), inHands - 1);

    // With its four slots open, the stand grows to its second tier, which keeps them and sells a fifth.
    OpenSlots(suite, 1);
    // The first slot was bought above, so buying starts from index 1 and completes the tier, which
    // is what brings its upgrade spot.
    ExhibitionStages& stages = *suite->stages();
    ASSERT_TRUE(RunUntil([&] { return stages.upgradePaySection()->state() == PaySectionState::Unlocked; }, 10s));
    stages.upgradePaySection()->Pay(stages.upgradePaySection()->leftToPay());
    // The first tier disappearing is the sign that the exchange has happened; the second tier is
    // examined after that.
    ASSERT_TRUE(RunUntil([&] { return !tierOf(suite, 0)->sceneObject()->activeSelf(); }, 5s));
    ExhibitionStage* second = tierOf(suite, 1);
    ASSERT_TRUE(second->sceneObject()->activeSelf());
    ASSERT_EQ(second->slots().size(), 5u);
    ASSERT_TRUE(RunUntil([&] { return state(second->slots()[4]) == PaySectionState::Unlocked; }, 5s));
    // Indices 0 to 3 are the slots bought on the first tier, and they arrive open. Index 4 is the
    // new one, for sale but not bought.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(second->slots()[i]->isActive) << i;
    }
    // The crate put into the bed on the first tier is carried over too, not just the open slot.
    EXPECT_TRUE(second->slots()[0]->model->IsFilled());
    EXPECT_EQ(state(room("Office")), PaySectionState::Locked) << "four bedroom slots are not yet eight";

    // Four on the second stand make eight: the office opens, and two open stands bring the bedroom's hire spot.
    auto* hireSpot = Find<AssistantsHireSpotView>("Sector1/Bedroom/Work/HireSpot");
    EXPECT_FALSE(hireSpot->sceneObject()->activeSelf());
    // The corner stand is not open yet, so this buys the stand first and then its slots from index
    // 0. Its four and the suite's four make the eight that the office needs.
    OpenSlots(corner);
    ASSERT_TRUE(RunUntil([&] { return state(room("Office")) == PaySectionState::Unlocked; }, 30s));
    EXPECT_EQ(room("Office")->paySection()->price(), PriceAt("Rooms", 2));
    ASSERT_TRUE(RunUntil([&] { return hireSpot->sceneObject()->activeSelf(); }, 10s));
    EXPECT_EQ(hireSpot->paySection()->price(), PriceAt("Assistants", 2)) << "the second room starts a level on";

    RebootStore();
    // Looks the room and the stands up again instead of using the pointers from before the
    // restart. The grown tier and the unlocked office must both come back from the save.
    EXPECT_TRUE(room("Bedroom")->isActive);
    EXPECT_TRUE(tierOf(exhibition("Bedroom", 0), 1)->sceneObject()->activeSelf());
    EXPECT_EQ(state(room("Office")), PaySectionState::Unlocked);
}

}

}
