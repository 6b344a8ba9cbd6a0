#include "GameCore.GameScene/Controllers/ObjectContext/Assistants/AssistantsSpawnController.h"
#include "GameCore.GameScene/Controllers/RoomContext/ExhibitionsOpeningController.h"
#include "GameCore.GameScene/Misc/GCSgnl.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/ProductsCarriersController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySpot.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/LimitedProductStorage.h"
#include "KorvaltCore.IdleArcade/Misc/PaySectionState.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "StoreTest.h"

namespace GameCore::GameScene {

namespace {

/// The fixture store with a second exhibition, "Lamps", for sale in the living room, and the room's hire spot.
class AssistantsTest : public StoreTest {
protected:
    void SetUp() override {
        WriteContent("Settings/StoryLevels",
                     R"({"type": "SimpleStoryLevelsCollection", "_levelsRef": ["AssistantsLevel"]})");
    }

    AssistantsSpawnController& hiring() const {
        return *Find<ObjectContext>("Rooms/LivingRoom")->container().Resolve<AssistantsSpawnController>();
    }
    AssistantsHireSpotView* hireSpot() const { return Find<AssistantsHireSpotView>("Rooms/LivingRoom/HireSpot"); }
    PaySection& hireSection() const { return *hireSpot()->paySection(); }
    /// With all three hired it is closed, and reads as done: no padlock, and "MAX" where the price was.
    void ExpectAllHired() const {
        EXPECT_EQ(hireSection().state(), PaySectionState::Locked);
        const PaySpot* spot = hireSpot()->paySection()->paySpot();
        EXPECT_FALSE(spot->locked());
        EXPECT_FALSE(spot->transform()->Find("Lock")->sceneObject()->activeSelf());
        EXPECT_EQ(spot->transform()->Find("Scaled/Price")->GetComponent<WorldText>()->text(), "MAX");
        EXPECT_FALSE(spot->transform()->Find("Scaled/Icon")->sceneObject()->activeSelf()) << "nor a money icon";
        EXPECT_FALSE(spot->active) << "it no longer swells underfoot";
    }
    LimitedProductStorage* storage() const { return Find<LimitedProductStorage>("Storages/LivingRoomRow/Storage0"); }
    ExhibitionSlotUnitView* lamp() const { return tier("LivingRoom", "Lamps", 0)->slots().front(); }
    int carriedBy(const AssistantCharacterView* assistant) const {
        return Resolve<InteractorCharactersCollection>()->GetModel(assistant)->productsCarriersController->CountAll();
    }
    /// A hired assistant that reaches the storage's spot while it may take nothing ("Test" blocks it), so that its
    /// stop there starts nothing.
    Ref<AssistantCharacterView> ParkOnTheStoragesSpot() {
        BootStore();
        Buy(Find<UnitView>("Rooms/LivingRoom/Exhibitions/Lamps"));
        EXPECT_TRUE(RunUntil([&] { return lamp()->isActive && storage()->Has(); }, 10s));
        Hire();
        Ref<AssistantCharacterView> assistant = hiring().assistants().front();
        Resolve<InteractorCharactersCollection>()->GetModel(assistant)->BlockInteractions("Test");
        EXPECT_TRUE(
            RunUntil([&] { return !assistant->isMoving() && assistant->pathAgent()->reachedDestination(); }, 20s));
        return assistant;
    }
    void Hire() {
        hireSection().Pay(hireSection().leftToPay());
        ASSERT_TRUE(RunUntil([&] { return !hiring().assistants().empty() && hiring().assistants().back(); }, 1s));
    }
};

TEST_F(AssistantsTest, TheHireSpotShowsOnceTheRoomHasTwoExhibitionsAndSellsThreeAtRisingPrices) {
    BootStore();
    EXPECT_FALSE(hireSpot()->sceneObject()->activeSelf()) << "one exhibition is not enough";

    Buy(Find<UnitView>("Rooms/LivingRoom/Exhibitions/Lamps"));
    ASSERT_TRUE(RunUntil([&] { return hireSpot()->sceneObject()->activeSelf(); }, 5s));

    // The living room is the first room: the values of the formula at levels 1, 2 and 3.
    for (const int price : {20, 30, 40}) {
        EXPECT_EQ(hireSection().state(), PaySectionState::Unlocked);
        EXPECT_EQ(hireSection().price(), price);
        Hire();
    }
    ExpectAllHired();
    EXPECT_EQ(hiring().hiredCount(), 3);

    RebootStore();
    EXPECT_TRUE(hireSpot()->sceneObject()->activeSelf()) << "two exhibitions are open from the start";
    ExpectAllHired();
    EXPECT_EQ(hiring().assistants().size(), 3u);
}

TEST_F(AssistantsTest, AHiredAssistantBringsCratesFromTheStorageToOpenEmptySlotsAndStaysHired) {
    BootStore();
    Buy(Find<UnitView>("Rooms/LivingRoom/Exhibitions/Lamps"));
    ASSERT_TRUE(RunUntil([&] { return lamp()->isActive; }, 5s));

    // A part paid towards the first assistant is kept.
    hireSection().Pay(5);
    RebootStore();
    EXPECT_EQ(hireSection().payed(), 5);
    Hire();
    EXPECT_EQ(hiring().hiredCount(), 1);

    // Both open slots are filled; the slot not yet bought stays empty.
    ASSERT_TRUE(RunUntil([&] { return slot(0, 0)->model->IsFilled() && lamp()->model->IsFilled(); }, 40s));
    EXPECT_FALSE(slot(0, 1)->model->IsFilled());
    EXPECT_EQ(carried(), 0) << "the player carried nothing";

    RebootStore();
    ASSERT_EQ(hiring().assistants().size(), 1u);
    const Ref<AssistantCharacterView> assistant = hiring().assistants().front();
    Buy(slot(0, 1));
    ASSERT_TRUE(RunUntil([&] { return slot(0, 1)->model->IsFilled(); }, 40s));
    EXPECT_TRUE(assistant);
}

}

TEST_F(AssistantsTest, AnAssistantTakesOnlyItsRoomsCratesThoughAnotherRoomsPalletReachesItsStorage) {
    // A pallet of bedroom crates just behind the living room's storage, within reach of whoever stands at it.
    WriteContent("StrayCratesLevel", R"({"template": "AssistantsLevel", "overrides": {"Storages": {"children": [
        {"name": "BedroomCrates", "position": [0, 0, 1.6], "template": "Templates/Storages/CrateStorage",
         "with": {"product": "Configs/Products/BedroomCrate", "spawnTime": 0.5}}]}}})");
    WriteContent("Settings/StoryLevels",
                 R"({"type": "SimpleStoryLevelsCollection", "_levelsRef": ["StrayCratesLevel"]})");
    WriteContent("Settings/ProductsSettings", R"({"type": "ProductsSettings",
        "dataConfigs": ["Configs/Products/LivingRoomCrate", "Configs/Products/BedroomCrate"]})");
    BootStore();
    Buy(Find<UnitView>("Rooms/LivingRoom/Exhibitions/Lamps"));
    ASSERT_TRUE(RunUntil([&] { return lamp()->isActive; }, 5s));
    ASSERT_TRUE(RunUntil([&] { return Find<LimitedProductStorage>("Storages/BedroomCrates")->count() == 4; }, 5s));
    Hire();
    const Ref<AssistantCharacterView> assistant = hiring().assistants().front();
    const ProductsCarriersController& hands =
        *Resolve<InteractorCharactersCollection>()->GetModel(assistant)->productsCarriersController;
    const auto* bedroomCrate = Resources::Load<ProductDataConfig>("Configs/Products/BedroomCrate");

    // Crates that no slot of its room takes would stay in its hands for ever.
    bool tookStrayCrate = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            tookStrayCrate |= hands.IsCarryingProduct(bedroomCrate);
            return slot(0, 0)->model->IsFilled() && lamp()->model->IsFilled();
        },
        40s));
    RunFor(2s);
    EXPECT_FALSE(tookStrayCrate || hands.IsCarryingProduct(bedroomCrate));
}

// An assistant that stands on its storage's spot with nothing under way, while crates lie ready, would only walk on the
// spot, which starts nothing: it steps off and walks onto the spot again.
TEST_F(AssistantsTest, AnAssistantStandingOnItsStoragesSpotWithNothingUnderWayStillTakesTheCrates) {
    const Ref<AssistantCharacterView> assistant = ParkOnTheStoragesSpot();
    RunFor(0.5s);
    ASSERT_EQ(carriedBy(assistant), 0);
    ASSERT_TRUE(storage()->Has());
    Resolve<InteractorCharactersCollection>()->GetModel(assistant)->UnblockInteractions("Test");
    EXPECT_TRUE(RunUntil([&] { return carriedBy(assistant) > 0; }, 10s));
}

// Back on the spot after its step off, one whose storage fills slowly waits there for the fill, which stepping off
// again would cut short every time.
TEST_F(AssistantsTest, AnAssistantOnAStorageThatFillsSlowlyWaitsOnTheSpotForItsCrate) {
    const Ref<AssistantCharacterView> assistant = ParkOnTheStoragesSpot();
    InteractItem& pallet = *storage()->interactItem();
    pallet.SetInstant(false);
    pallet.SetContinued(false);
    pallet.SetRepeatable(true);
    pallet.SetInteractTimeout(2.5f);
    Resolve<InteractorCharactersCollection>()->GetModel(assistant)->UnblockInteractions("Test");
    EXPECT_TRUE(RunUntil([&] { return carriedBy(assistant) > 0; }, 30s));
}

TEST_F(AssistantsTest, AnAssistantBoundForASlotWhoseTierIsSwappedWaitsForTheSwapAndFillsTheNewTier) {
    BootStore();
    Buy(slot(0, 1));
    UpgradePaySection& tierSpot = *stages()->upgradePaySection();
    ASSERT_TRUE(RunUntil([&] { return tierSpot.sceneObject()->activeSelf(); }, 15s));
    // The tier was given its crates; its furniture sells.
    Sell(slot(0, 0));
    Sell(slot(0, 1));
    Hire();
    const Ref<AssistantCharacterView> assistant = hiring().assistants().front();
    const auto headingForASlot = [&] {
        const PathAgent& agent = *assistant->pathAgent();
        // It makes for the crate spot, where the slot takes the crate, not for the furniture's place in the row.
        const auto isItsSpot = [&](int index) {
            return glm::distance(agent.destination(), slot(0, index)->spot()->transform()->position()) < 0.01f;
        };
        return carriedBy(assistant) > 0 && !agent.reachedDestination() && (isItsSpot(0) || isItsSpot(1));
    };
    ASSERT_TRUE(RunUntil(headingForASlot, 20s)) << "it is on its way to a slot";

    std::optional<Vector3> atStart;
    std::optional<Vector3> atComplete;
    hub().Get<GCSgnl::ExhibitionStagesSignals::UpgradeStart>().On(
        this, [&](ExhibitionStage*, ExhibitionStage*) { atStart = assistant->transform()->position(); });
    hub().Get<GCSgnl::ExhibitionStagesSignals::UpgradeComplete>().On(
        this, [&](ExhibitionStage*, ExhibitionStage*) { atComplete = assistant->transform()->position(); });
    tierSpot.Pay(tierSpot.leftToPay());
    ASSERT_TRUE(RunUntil([&] { return atComplete.has_value(); }, 5s));
    ASSERT_TRUE(atStart.has_value());
    EXPECT_LT(glm::distance(*atStart, *atComplete), 0.05f) << "it stands still while the tiers swap";

    ASSERT_TRUE(RunUntil([&] { return slot(1, 0)->model->IsFilled() && slot(1, 1)->model->IsFilled(); }, 40s));
    EXPECT_TRUE(tier("LivingRoom", "Sofas", 1)->sceneObject()->activeSelf());
}

TEST_F(AssistantsTest, AnAssistantFillsAnEmptySlotThoughAFullerExhibitionOfFewerSlotsHasNone) {
    BootStore();
    Buy(Find<UnitView>("Rooms/LivingRoom/Exhibitions/Lamps"));
    ASSERT_TRUE(RunUntil([&] { return lamp()->isActive; }, 5s));
    DropCrate(lamp());
    Buy(slot(0, 1));
    UpgradePaySection& tierSpot = *stages()->upgradePaySection();
    ASSERT_TRUE(RunUntil([&] { return tierSpot.sceneObject()->activeSelf(); }, 15s));
    tierSpot.Pay(tierSpot.leftToPay());
    ASSERT_TRUE(RunUntil([&] { return slot(1, 2)->paySection()->state() == PaySectionState::Unlocked; }, 10s));
    Buy(slot(1, 2));
    ASSERT_TRUE(RunUntil([&] { return slot(1, 2)->model->IsFilled(); }, 10s)) << "its free crate";
    Sell(slot(1, 2));
    // Two sofas of three against one lamp of one: the lamps are the less filled, but have no room for a crate.
    ASSERT_TRUE(slot(1, 0)->model->IsFilled() && slot(1, 1)->model->IsFilled() && lamp()->model->IsFilled());

    Hire();
    EXPECT_TRUE(RunUntil([&] { return slot(1, 2)->model->IsFilled(); }, 40s));
}

}
