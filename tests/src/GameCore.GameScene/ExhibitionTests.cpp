/*
 * Boots the fixture store and plays an exhibition through its life: crates fill slots, payments
 * open slots and tiers, free crates drop as a reward, and reboots show what was saved. A slot is
 * addressed as slot(tier, index), and slots with the same index on different tiers share one saved
 * record, which several expectations rest on. Time is simulated, so an action is followed by
 * RunUntil or RunFor where its effect takes a while. After RebootStore the tests look slots and
 * stages up again rather than reuse earlier pointers. The free crate tests also log each fill with
 * its time to check the reward's schedule.
 */
#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionFreeCratesController.h"
#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionSlotsFillingController.h"
#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionStagesUpgradeController.h"
#include "GameCore.GameScene/Controllers/SceneContext/ExhibitionSlotModelCreator.h"
#include "GameCore.GameScene/Controllers/SlotContext/ExhibitionSlotCollectingUnitController.h"
#include "GameCore.GameScene/Controllers/StageContext/ExhibitionSlotsOpeningController.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"
#include "GameCore.GameScene/LevelItems/Products/PackProduct.h"
#include "GameCore.GameScene/Misc/GCSgnl.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.Plugins/InjectionAddons/ParticleSystemMemoryPoolItem.h"
#include "StoreTest.h"

namespace GameCore::GameScene {

namespace {

using ExhibitionTest = StoreTest;

/// Free crates as they land: which slot filled, and when.
class FreeCratesTest : public StoreTest {
protected:
    // Emptying a slot raises the same signal with false, so only true is logged; a later Sell
    // therefore adds nothing to the list.
    void ListenForFills() {
        hub().Get<GCSgnl::ExhibitionSlotSignals::SetFill>().On(
            this, [this](ExhibitionSlotUnitModel* model, bool filled) {
                if (filled) {
                    fills.emplace_back(model->view, Time::timeAsDouble());
                }
            });
    }
    // Looks under the first child of the slot's item for a pooled particle system, so the item
    // must have at least one child.
    static bool Sparkles(ExhibitionSlotUnitView* slot) {
        return slot->item()->transform()->GetChild(0)->GetComponentInChildren<ParticleSystemMemoryPoolItem>() !=
               nullptr;
    }
    // The controller lives in the container of the exhibition unit's own ObjectContext, so it is
    // resolved there and not through the fixture's Resolve. Looking it up on every call keeps it
    // valid after a reboot.
    ExhibitionFreeCratesController& freeCrates() const {
        return *stages()
                    ->exhibitionUnit()
                    ->GetComponent<ObjectContext>()
                    ->container()
                    .Resolve<ExhibitionFreeCratesController>();
    }

    // Kept in the order of the signals, so front() is the first crate to land.
    std::vector<std::pair<ExhibitionSlotUnitView*, double>> fills;
};

TEST_F(ExhibitionTest, CrateInAnOpenedSlotUnpacksIntoTheItemAndIsKeptAfterARestart) {
    BootStore();
    ExhibitionSlotUnitView* sofa = slot(0, 0);
    ASSERT_TRUE(sofa->isActive);
    EXPECT_FALSE(sofa->model->IsFilled());
    EXPECT_FALSE(ItemShown(sofa));

    std::vector<bool> fills;
    hub().Get<GCSgnl::ExhibitionSlotSignals::SetFill>().On(this, [&](ExhibitionSlotUnitModel* model, bool filled) {
        EXPECT_EQ(model, sofa->model.get());
        fills.push_back(filled);
    });
    DropCrate(sofa);
    // Saved and reported before the crate has opened.
    EXPECT_TRUE(sofa->model->IsFilled());
    // No time has run since DropCrate, so the signal must have gone out within the call, and
    // exactly once.
    EXPECT_EQ(fills, std::vector{true});
    EXPECT_GE(sofa->model->GetFillTime(), 0.0f);
    EXPECT_FALSE(sofa->collectingController->allowToCollect);

    ProductsCarrier& carrier = *sofa->collectingController->module()->productsCarriers().front();
    ASSERT_TRUE(RunUntil([&] { return carrier.IsEmpty(); }, 5s)) << "the crate goes back to the pool once it is open";
    EXPECT_TRUE(ItemShown(sofa));
    EXPECT_THAT(sofa->item()->transform()->localScale(), IsAt(1, 1, 1));
    EXPECT_FALSE(sofa->spot()->sceneObject()->activeSelf());

    // The other tier's slot in the same place shares the record.
    EXPECT_TRUE(slot(1, 0)->model->IsFilled());
    EXPECT_FALSE(slot(1, 1)->model->IsFilled());

    RebootStore();
    EXPECT_TRUE(slot(0, 0)->model->IsFilled());
    EXPECT_TRUE(ItemShown(slot(0, 0)));
    // The fill time belongs to the session: it is zero or more for a slot filled since the start,
    // and -1 for one that was loaded as filled.
    EXPECT_EQ(slot(0, 0)->model->GetFillTime(), -1.0f);
    EXPECT_FALSE(slot(0, 0)->collectingController->allowToCollect);
}

TEST_F(ExhibitionTest, ACrateThatHasNeverBeenShownComesBackWhole) {
    BootStore();
    // Made under the hidden second tier, so it has not woken yet.
    PackProduct* crate = slot(1, 0)->collectingController->SpawnPackProduct();
    ASSERT_NE(crate, nullptr);
    ASSERT_FALSE(crate->sceneObject()->activeInHierarchy());
    // The zero scale is set by hand, so the scale of one checked below can only come from Restore,
    // which has to work on an object that was never active.
    crate->transform()->SetLocalScale(0.0f);
    EXPECT_NO_THROW(crate->Restore());
    EXPECT_THAT(crate->transform()->localScale(), IsAt(1, 1, 1));
}

TEST_F(ExhibitionTest, SlotModelsAndRecordsAreOneAViewAndOneAnExhibition) {
    BootStore();
    auto& creator = *Resolve<ExhibitionSlotModelCreator>();
    // Held by reference, so the second size check sees the live collection: asking for the model
    // of a known view must return the existing one and leave the count at eight.
    const auto& models = Resolve<CollectionsModel>()->exhibitionSlotModels;
    EXPECT_EQ(models.size(), 8u);
    EXPECT_EQ(creator.GetModel(slot(1, 2)), slot(1, 2)->model);
    EXPECT_EQ(models.size(), 8u);
    EXPECT_EQ(slot(1, 2)->model->stageIndex, 1);
    EXPECT_EQ(slot(1, 2)->model->roomIndex, 0);

    auto& provider = *Resolve<ExhibitionSlotsSaveDataProvider>();
    const auto filling = provider.GetFillingSaveData("LivingRoomExhibition0SlotsFilling");
    // The provider hands out the very record the slot's controller holds. That is why the writes
    // below, made straight to the record, show up in the slot model.
    EXPECT_EQ(filling, slot(0, 0)->fillingController->saveData);
    // A record saved before any slot filled has no list; emptying an empty slot still writes.
    EXPECT_FALSE(filling->value()->IsFilled(0));
    // Clears an index that was never set, then sets it twice: neither the missing list nor the
    // duplicate may upset the record.
    filling->value()->SetFilled(1, false);
    filling->value()->SetFilled(1, true);
    filling->value()->SetFilled(1, true);
    EXPECT_TRUE(slot(1, 1)->model->IsFilled());
    // The second argument differs on purpose. Once a record exists under a key, that key alone
    // decides what is returned.
    EXPECT_EQ(provider.GetOpeningSaveData("LivingRoomExhibition0SlotsOpening", {5}),
              provider.GetOpeningSaveData("LivingRoomExhibition0SlotsOpening", {}));
}

TEST_F(ExhibitionTest, PayingASlotOpensItOnEveryTierAndAfterARestart) {
    BootStore();
    ExhibitionSlotUnitView* armchair = slot(0, 1);
    ASSERT_FALSE(armchair->isActive);
    // Every slot of a list costs the same.
    EXPECT_GT(armchair->paySection()->price(), 0);
    EXPECT_EQ(armchair->paySection()->price(), slot(1, 2)->paySection()->price());

    // A part payment goes in first, so Buy has to finish a sum that was already begun.
    armchair->paySection()->Pay(5);
    Buy(armchair);
    ASSERT_TRUE(RunUntil([&] { return armchair->isActive; }, 3s));
    EXPECT_TRUE(armchair->collectingController->allowToCollect);
    EXPECT_TRUE(armchair->spot()->sceneObject()->activeSelf());

    RebootStore();
    EXPECT_TRUE(slot(0, 1)->isActive);
    EXPECT_FALSE(slot(0, 1)->model->IsFilled());
}

TEST_F(ExhibitionTest, BuyingATierSwapsItInWithTheSlotsBoughtSinceTheStartAndNothingPaidTowardsTheNext) {
    BootStore();
    UpgradePaySection& spot = *stages()->upgradePaySection();
    EXPECT_FALSE(spot.sceneObject()->activeSelf());

    // Slot 0 is open from the start, so this purchase completes the first tier and makes its
    // upgrade due.
    Buy(slot(0, 1));
    EXPECT_FALSE(spot.sceneObject()->activeSelf()) << "a camera goes to show the first tier's upgrade first";
    ASSERT_TRUE(RunUntil([&] { return spot.sceneObject()->activeSelf(); }, 15s));
    const int price = spot.price();
    // The current rate is still 0; the price is calculated for 1, the tier being bought.
    EXPECT_EQ(price, stages()->upgradePriceConfig()->valueConfig.CalculateToInt(1));

    // The second payment is the remainder and not another half, so an odd price is met exactly: 75
    // would be paid as 37 and 38.
    spot.Pay(price / 2);
    EXPECT_EQ(stages()->upgradeController->GetSavePayed(), price / 2);
    spot.Pay(price - price / 2);
    // Rate and saved payment change with the last coin, before any time runs. The swap of the
    // stages follows later and is announced by UpgradeComplete.
    EXPECT_EQ(stages()->upgradeController->rate(), 1);
    EXPECT_EQ(stages()->upgradeController->GetSavePayed(), 0);

    std::vector<ExhibitionStage*> completed;
    hub().Get<GCSgnl::ExhibitionStagesSignals::UpgradeComplete>().On(
        this, [&](ExhibitionStage*, ExhibitionStage* current) { completed.push_back(current); });
    ASSERT_TRUE(RunUntil([&] { return !completed.empty(); }, 3s));
    ExhibitionStage* tier1 = Find<ExhibitionStage>("Rooms/LivingRoom/Exhibitions/Sofas/Work/Stages/Tier1");
    EXPECT_EQ(completed, std::vector{tier1});
    EXPECT_TRUE(tier1->sceneObject()->activeSelf());
    EXPECT_FALSE(
        Find<ExhibitionStage>("Rooms/LivingRoom/Exhibitions/Sofas/Work/Stages/Tier0")->sceneObject()->activeSelf());

    // The armchair was bought on the first tier since the start; the new tier has it open, not for sale.
    EXPECT_TRUE(slot(1, 0)->isActive);
    EXPECT_TRUE(slot(1, 1)->isActive);
    // Index 2 was not bought on the first tier, so the shared record has nothing for it and the
    // slot is still for sale.
    EXPECT_FALSE(slot(1, 2)->isActive);
    EXPECT_FALSE(spot.sceneObject()->activeSelf());

    // The second tier is this exhibition's last: opening all its slots sells nothing more.
    Buy(slot(1, 2));
    ASSERT_TRUE(RunUntil([&] { return slot(1, 2)->isActive; }, 3s));
    // The upgrade spot would appear only after a delay, so checking at once would prove little.
    RunFor(1s);
    EXPECT_FALSE(spot.sceneObject()->activeSelf());

    RebootStore();
    EXPECT_EQ(stages()->upgradeController->rate(), 1);
    EXPECT_TRUE(
        Find<ExhibitionStage>("Rooms/LivingRoom/Exhibitions/Sofas/Work/Stages/Tier1")->sceneObject()->activeSelf());
    EXPECT_TRUE(slot(1, 2)->isActive);
    EXPECT_EQ(stages()->upgradePaySection()->payed(), 0);
}

TEST_F(FreeCratesTest, TheFirstTiersLastSlotBringsACrateForEveryEmptySlotAndKeepsVisitorsOffTheTierAWhile) {
    BootStore();
    // Filling slot 0 beforehand leaves slot 1 as the one empty slot, so the reward has one slot to
    // fill and one that is already full.
    DropCrate(slot(0, 0));
    ASSERT_TRUE(RunUntil([&] { return ItemShown(slot(0, 0)); }, 5s));
    // The tier still has a slot for sale, so no reward is due yet; the same question is answered
    // with true right after the purchase.
    EXPECT_FALSE(freeCrates().IsShouldBeSpawnedOnSlotPayed());
    ListenForFills();

    Buy(slot(0, 1));
    EXPECT_TRUE(freeCrates().IsShouldBeSpawnedOnSlotPayed());
    // Pick-up being switched off is the first visible sign that the drop has begun.
    ASSERT_TRUE(RunUntil([&] { return !slot(0, 1)->model->allowToPickUp; }, 5s));
    // The crate is in the air: the slot is its own, so no carried crate goes in meanwhile.
    EXPECT_FALSE(slot(0, 1)->model->IsFilled());
    EXPECT_FALSE(slot(0, 1)->collectingController->allowToCollect);
    EXPECT_FALSE(slot(0, 0)->model->allowToPickUp) << "a filled slot of the tier is held too";

    ASSERT_TRUE(RunUntil([&] { return !fills.empty(); }, 5s));
    const double landed = fills.front().second;
    ASSERT_TRUE(RunUntil([&] { return Sparkles(slot(0, 0)) && Sparkles(slot(0, 1)); }, 2s));
    EXPECT_EQ(fills.size(), 1u) << "the filled slot only sparkles";
    EXPECT_EQ(fills.front().first, slot(0, 1));

    // The empty slot lands at 1 s and sparkles at 1.5 s; the filled one sparkles at 1.7 s; the camera stays 2.5 s
    // more, and visitors keep off for 5 s after it has left.
    RunFor(std::chrono::milliseconds(7700) -
           std::chrono::milliseconds(std::lround((Time::timeAsDouble() - landed) * 1000)));
    // By the times above visitors return at 1.7 + 2.5 + 5 = 9.2 s, which is 8.2 s after the
    // landing at 1 s. The wait ends 7.7 s after the landing and the next one at 8.7 s, half a
    // second to either side. Subtracting the time already spent waiting for the sparkles keeps
    // both checks in place.
    EXPECT_FALSE(slot(0, 0)->model->allowToPickUp);
    RunFor(1s);
    EXPECT_TRUE(slot(0, 0)->model->allowToPickUp);
    EXPECT_TRUE(slot(0, 1)->model->allowToPickUp);
    EXPECT_TRUE(ItemShown(slot(0, 1)));

    // The reward comes once: a restart with the tier complete drops nothing.
    RebootStore();
    // The log still holds the landing from before the restart, and the listener has to be attached
    // again for the rebooted store.
    fills.clear();
    ListenForFills();
    // Emptying a slot gives a wrongly repeated reward somewhere to land; ten seconds is far longer
    // than the one second a crate needs.
    Sell(slot(0, 1));
    RunFor(10s);
    EXPECT_TRUE(fills.empty());
}

TEST_F(FreeCratesTest, ATierUpgradeFillsOnlyTheNewTiersBoughtSlotsAndARefusedCrateGoesBackToThePool) {
    BootStore();
    Buy(slot(0, 1));
    UpgradePaySection& spot = *stages()->upgradePaySection();
    ASSERT_TRUE(RunUntil([&] { return spot.sceneObject()->activeSelf(); }, 15s));
    // Lets the first tier's own reward run out, so that its crates are not mistaken for those of
    // the upgrade.
    RunFor(8s);
    ASSERT_TRUE(slot(0, 0)->model->IsFilled() && slot(0, 1)->model->IsFilled());
    // Index 0 is now empty and index 1 still filled, and the second tier inherits both states.
    // Selling before ListenForFills keeps the log to what the upgrade brings.
    Sell(slot(0, 0));
    ListenForFills();

    spot.Pay(spot.leftToPay());
    ASSERT_TRUE(RunUntil([&] { return slot(1, 0)->model->IsFilled(); }, 15s));
    RunFor(10s);
    // One fill for three slots: index 0 is bought and empty, index 1 is already full, and index 2
    // is not bought.
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills.front().first, slot(1, 0));
    EXPECT_FALSE(slot(1, 2)->isActive);
    EXPECT_FALSE(slot(1, 2)->model->IsFilled()) << "a slot still for sale gets no crate";
    EXPECT_TRUE(slot(1, 2)->collectingController->module()->productsCarriers().front()->IsEmpty());
    EXPECT_TRUE(slot(1, 1)->model->allowToPickUp);

    // A crate whose slot was filled some other way on its way down is pooled, not left lying.
    Buy(slot(1, 2));
    ASSERT_TRUE(RunUntil([&] { return slot(1, 2)->isActive; }, 5s));
    // Sends a crate down by hand. The Ref is kept so the crate can still be examined after the
    // slot has turned it away.
    const Ref<PackProduct> crate = freeCrates().SpawnPack(slot(1, 2));
    ASSERT_NE(crate, nullptr);
    EXPECT_FALSE(slot(1, 2)->collectingController->allowToCollect);
    // DropCrate fills the slot although it is closed to collecting, so the crate in the air
    // arrives to find its place taken.
    DropCrate(slot(1, 2));
    RunFor(2s);
    EXPECT_FALSE(crate->sceneObject()->activeSelf());
    EXPECT_FALSE(slot(1, 2)->collectingController->module()->productsCarriers().front()->Contains(crate));
}

}
}
