/*
 * Follows payments from the player's step onto a spot to the balance, the save and the state of
 * the sections. Four fixtures give the levels: a row of units sold for money, a row with video
 * units, an upgrade spot, and a spot with three steps. Many tests reboot in the middle or right
 * after a purchase and then check that balance, partial payment and prices paid still add up to
 * the start money. Others start a payment directly through GraduallyPayingController, without
 * walking.
 */
#include "KorvaltCore.Game/Controllers/UpgradesController.h"
#include "KorvaltCore.Game/Views/UI/PopUps/PopUpViews.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/GraduallyPayingController.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/UpgradePayingController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySpot.h"
#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradeSpotView.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "PayingTest.h"
#include "Rendering/ShapeRenderer.h"

namespace KorvaltCore::IdleArcade {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

class UnitRowTest : public PayingTest {
protected:
    void SetUp() override {
        startMoney = 1000;
        BootLevel(UnitRow(3));
        // Listens to the model of this boot, so instalments is read only before a reboot or
        // restart of the scene.
        money()->onUse.On(this, [this](double amount) { instalments.push_back(static_cast<int>(amount)); });
    }

    Vector3 spot(int unit) const { return section(unit)->paySpot()->transform()->position(); }
    int savedPayed() const { return units()->saveData().value()->payed(); }
    // Counts the first unit, which is free, so the count is also the index of the unit now open
    // for paying.
    int payedCount() const { return units()->saveData().value()->payedCount(); }
    /// What the player has, has paid towards the open unit, and has paid for units: the start money, always.
    double MoneyInGame() const {
        double prices = 0;
        // Starts at 1 because unit 0 costs nothing. After six instalments the sum is 970 + 30 + 0,
        // after the purchase 900 + 0 + 100.
        for (int unit = 1; unit < payedCount(); ++unit) {
            prices += units()->GetUnitPrice(unit);
        }
        return money()->total() + savedPayed() + prices;
    }

    std::vector<int> instalments;
};

TEST_F(UnitRowTest, StandingOnTheSpotPaysTheNextUnitInInstalmentsAndOpensTheOneAfter) {
    EXPECT_EQ(section(0)->state(), PaySectionState::Payed);
    EXPECT_EQ(section(1)->state(), PaySectionState::Unlocked);
    EXPECT_EQ(section(2)->state(), PaySectionState::Locked);
    EXPECT_EQ(section(1)->paySpot()->transform()->Find("Scaled/Price")->sceneObject()->activeSelf(), true);

    ASSERT_TRUE(WalkTo(spot(1)));
    StandUntilPayingStops();
    // The price of 100 is split into 20 parts of 5.
    EXPECT_THAT(instalments, SizeIs(20));
    EXPECT_THAT(instalments, Each(5));
    // The next unit may open a little after the payment has stopped, so this waits.
    ASSERT_TRUE(RunUntil([&] { return section(2)->state() == PaySectionState::Unlocked; }, 3s));
    EXPECT_EQ(section(1)->state(), PaySectionState::Payed);
    EXPECT_EQ(section(2)->leftToPay(), 150);

    RebootLevel();
    EXPECT_EQ(money()->total(), 900);
    EXPECT_EQ(section(1)->state(), PaySectionState::Payed);
    EXPECT_EQ(section(2)->state(), PaySectionState::Unlocked);
    EXPECT_EQ(section(2)->leftToPay(), 150);
}

TEST_F(UnitRowTest, StepsOffWithTheRestStillToPayAndFindsItThereAfterARestart) {
    ASSERT_TRUE(WalkTo(spot(1)));
    ASSERT_TRUE(RunUntil([&] { return instalments.size() == 6; }, 3s));
    // Six instalments of 5 make 30. Walking off has to stop the payment before a seventh, which
    // leaves 70.
    WalkFor({-1, 0, -1}, 0.5s);
    EXPECT_EQ(section(1)->leftToPay(), 70);
    EXPECT_EQ(savedPayed(), 30);

    RebootLevel();
    EXPECT_EQ(money()->total(), 970);
    EXPECT_EQ(section(1)->leftToPay(), 70);
    ASSERT_TRUE(WalkTo(spot(1)));
    StandUntilPayingStops();
    // Stepping off at once: the paid unit is no longer the open one, so its price is not credited to the next.
    WalkFor({-1, 0, -1}, 0.5s);
    EXPECT_EQ(money()->total(), 900);
    EXPECT_EQ(payedCount(), 2);
    EXPECT_EQ(savedPayed(), 0);
    RebootLevel();
    EXPECT_EQ(section(2)->leftToPay(), 150);
}

// Wherever a kill falls, what left the balance is in a partial payment or a price paid.
TEST_F(UnitRowTest, AKillAtAnyFrameOfAPaymentKeepsEveryCoin) {
    for (int frames = 0; frames <= 140; frames += 3) {
        SCOPED_TRACE(frames);
        // A folder for each round gives each a fresh save with 1000 coins, so nothing paid in an
        // earlier round counts.
        config.saveDir = scratchDir() / fmt::format("kill{}", frames);
        Restart();
        BootLevel(UnitRow(3));
        ASSERT_TRUE(WalkTo(spot(1)));
        Step(frames);
        RebootLevel();
        EXPECT_EQ(MoneyInGame(), 1000);
        const int open = payedCount();
        // Killed halfway, unit 1 is open and its 100 is split between paid and left; killed after
        // the purchase, unit 2 is open with all 150 left.
        EXPECT_EQ(section(open)->leftToPay() + savedPayed(), units()->GetUnitPrice(open));
    }
}

TEST_F(UnitRowTest, APaymentEndsWithItsScene) {
    ASSERT_TRUE(WalkTo(spot(1)));
    ASSERT_TRUE(RunUntil([&] { return instalments.size() == 4; }, 3s));
    level()->Restart();
    ASSERT_TRUE(RunUntilReloaded());
    // Four instalments or more have left the balance by now. In the reloaded scene the old payment
    // must not go on, so three more seconds change nothing.
    const double left = money()->total();
    EXPECT_EQ(left + savedPayed(), 1000);
    RunFor(3s);
    EXPECT_EQ(money()->total(), left);
    EXPECT_EQ(section(1)->leftToPay(), 100 - savedPayed());
}

TEST_F(UnitRowTest, InstalmentsFollowThePriceAndStopWhenTheMoneyRunsOut) {
    const struct {
        double balance;
        int needToPay;
        std::vector<int> instalments;
        int noMoney;
    } cases[]{{1000, 100, std::vector(20, 5), 0},
              {1000, 7, std::vector(7, 1), 0},
              {1000, 1000, std::vector(20, 50), 0},
              {12.7, 1000, {12}, 1},
              {0.5, 100, {}, 1},
              {0, 100, {}, 1}};
    const Ref paying = Resolve<GraduallyPayingController>();
    // A price is paid in at most 20 parts of whole coins: 100 gives 20 of 5, while 7 gives 7 of 1.
    // With 12.7 coins and a price of 1000 a part would be 50, so the 12 whole coins go at once and
    // the no-money callback runs once; with 0.5 coins just the callback runs.
    for (const auto& [balance, needToPay, expected, expectedNoMoney] : cases) {
        SCOPED_TRACE(needToPay);
        // Spending all and earning anew sets the exact balance. The spending is reported through
        // onUse too, so instalments is cleared after it.
        money()->Use(money()->total());
        money()->Earn(balance);
        instalments.clear();
        std::vector<int> paid;
        int noMoney = 0;
        paying->Run({this, [&](int amount) { paid.push_back(amount); }}, needToPay, section(2)->payPoint(),
                    {this, [&] { ++noMoney; }});
        ASSERT_TRUE(RunUntil([&] { return !paying->isRunning(); }, 5s));
        EXPECT_EQ(paid, expected);
        // What the callback was told and what left the balance have to match, part by part.
        EXPECT_EQ(instalments, expected);
        EXPECT_EQ(noMoney, expectedNoMoney);
    }
}

TEST_F(UnitRowTest, TheSpotSwellsUnderThePlayerAndFlashesWhenTheMoneyRunsOut) {
    money()->Use(money()->total());
    money()->Earn(12);
    const Transform* swelling = section(1)->paySpot()->transform()->Find("Scaled");
    const auto* outline = swelling->Find("Outline")->GetComponent<RoundedRectangle>();
    const Color white = outline->color();
    ASSERT_TRUE(WalkTo(spot(1)));
    // The outline is white before the flash as well, so waiting for white alone would succeed at
    // once. The flag records that another colour was seen first.
    bool flashed = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            flashed = flashed || outline->color() != white;
            return flashed && outline->color() == white;
        },
        3s));
    // The scale is checked while the player still stands there and must drop back to 1 after
    // stepping off.
    EXPECT_EQ(swelling->localScale(), Vector3(1.12f));
    EXPECT_EQ(money()->total(), 0);
    EXPECT_EQ(savedPayed(), 12);

    WalkFor({-1, 0, -1}, 1s);
    EXPECT_EQ(swelling->localScale(), Vector3(1));
}

TEST_F(UnitRowTest, FullHandsSayMaxAtMostOnceASecond) {
    const auto shown = [] {
        return std::ranges::count_if(Scenes::Get().FindComponents<TextPopUpView>(),
                                     [](const TextPopUpView* popUp) { return popUp->id() == "Max"; });
    };
    auto& max = hub().Get<IASgnl::Misc::Max>();
    max.Dispatch(player()->transform()->position());
    EXPECT_EQ(shown(), 1);
    RunFor(0.5s);
    max.Dispatch(player()->transform()->position());
    EXPECT_EQ(shown(), 1);
    RunFor(0.6s);
    // Now 1.1 s after the first pop-up, so a new one may appear. The first may have gone by now,
    // so the count is taken again rather than assumed to be 1.
    const auto before = shown();
    max.Dispatch(player()->transform()->position());
    EXPECT_EQ(shown(), before + 1);
}

TEST_F(UnitRowTest, ASectionWithNothingLeftToPayIsBoughtWhenItIsPaid) {
    section(1)->SetPayed(section(1)->price());
    // With nothing left to pay no instalment is due, yet the run still has to report the unit as
    // bought; the balance stays at 1000.
    Resolve<GraduallyPayingController>()->Run(section(1));
    ASSERT_TRUE(RunUntil([&] { return section(2)->state() == PaySectionState::Unlocked; }, 3s));
    EXPECT_EQ(payedCount(), 2);
    EXPECT_EQ(money()->total(), 1000);
}

// A unit whose price what was paid already covers is bought, and stays bought.
TEST_F(UnitRowTest, APaymentThatCoversThePriceBuysTheUnitForGood) {
    // 120 is above the price of 100. The extra 20 is not credited to the next unit, which still
    // asks for 150.
    units()->saveData().value()->SetPayed(120);
    units()->Validate(false);
    EXPECT_EQ(section(1)->state(), PaySectionState::Payed);
    EXPECT_EQ(section(2)->state(), PaySectionState::Unlocked);
    EXPECT_EQ(section(2)->leftToPay(), 150);

    RebootLevel();
    EXPECT_EQ(payedCount(), 2);
    EXPECT_EQ(savedPayed(), 0);
    EXPECT_EQ(section(1)->state(), PaySectionState::Payed);
    EXPECT_EQ(section(2)->leftToPay(), 150);
}

class VideoUnitsTest : public PayingTest {
protected:
    void SetUp() override {
        startMoney = 1000;
        // Unit 0 is free, units 1 and 2 go for videos, and unit 3 is the only one for money.
        BootLevel(UnitRow(4, R"("_enableRvBuying": true, "_unitNumsPayingViaRv": [1, 2])"));
    }
};

// Only a count of videos is saved, so the videos are offered one at a time, in order.
TEST_F(VideoUnitsTest, VideoUnitsAreOfferedOneAtATimeAndMoneyUnitsArePricedAmongThemselves) {
    EXPECT_EQ(section(1)->state(), PaySectionState::Unlocked);
    EXPECT_TRUE(section(1)->isRv());
    EXPECT_TRUE(section(1)->paySpot()->transform()->Find("Scaled/Video")->sceneObject()->activeSelf());
    EXPECT_EQ(section(2)->state(), PaySectionState::Locked);
    EXPECT_EQ(section(3)->state(), PaySectionState::Unlocked);
    // Video units take no place in the price list: unit 3 is the first money unit and costs 100,
    // where its index alone would give 200.
    EXPECT_EQ(section(3)->leftToPay(), 100);
    // A video spot shows its badge alone; a money spot its money icon and price.
    for (const auto& [unit, video] : {std::pair{1, true}, std::pair{3, false}}) {
        const auto shown = [&](std::string_view part) {
            return section(unit)->paySpot()->transform()->Find(part)->sceneObject()->activeSelf();
        };
        EXPECT_EQ(shown("Scaled/Video"), video) << unit;
        EXPECT_EQ(shown("Scaled/Icon"), !video) << unit;
        EXPECT_EQ(shown("Scaled/Price"), !video) << unit;
    }

    section(1)->onPayed.Dispatch(section(1)); // the video was watched
    ASSERT_TRUE(RunUntil([&] { return section(2)->state() == PaySectionState::Unlocked; }, 3s));
    EXPECT_TRUE(section(2)->isRv());

    RebootLevel();
    EXPECT_EQ(section(1)->state(), PaySectionState::Payed);
    EXPECT_EQ(section(2)->state(), PaySectionState::Unlocked);
    EXPECT_EQ(money()->total(), 1000);
}

TEST_F(PayingTest, AHiddenListShowsAVideoUnitOnlyOnceTheUnitBeforeItIsBought) {
    startMoney = 1000;
    BootLevel(UnitRow(4, R"("_hideWhenLocked": true, "_enableRvBuying": true, "_unitNumsPayingViaRv": [2])"));
    EXPECT_EQ(section(1)->state(), PaySectionState::Unlocked);
    EXPECT_EQ(section(2)->state(), PaySectionState::Hidden);
    EXPECT_EQ(section(3)->state(), PaySectionState::Hidden);

    ASSERT_TRUE(WalkTo(section(1)->payPoint()->position()));
    StandUntilPayingStops();
    ASSERT_TRUE(RunUntil([&] { return section(2)->state() == PaySectionState::Unlocked; }, 3s));
    EXPECT_TRUE(section(2)->isRv());
    // Buying unit 1 opens the video unit and the next money unit together, so money progress does
    // not wait for the video. Unit 3 is the second money unit: 100 + 50 = 150.
    EXPECT_EQ(section(3)->state(), PaySectionState::Unlocked);
    EXPECT_EQ(section(3)->leftToPay(), 150);
}

// A list that hides what is locked hides a video unit whose place is not reached yet, but never one already bought:
// that would take away what the player has, here when its owner narrows the offer as the tutorial does.
TEST_F(PayingTest, ABoughtVideoUnitStaysShownWhenTheUnitBeforeItIsNoLongerShownAsBought) {
    startMoney = 1000;
    BootLevel(UnitRow(4, R"("_hideWhenLocked": true, "_enableRvBuying": true, "_unitNumsPayingViaRv": [2])",
                      /*inAnyOrder*/ true));
    ASSERT_EQ(section(2)->state(), PaySectionState::Hidden);
    section(1)->Pay(section(1)->leftToPay());
    ASSERT_TRUE(RunUntil([&] { return section(2)->state() == PaySectionState::Unlocked; }, 3s));
    section(2)->onPayed.Dispatch(section(2)); // the video was watched
    ASSERT_TRUE(RunUntil([&] { return section(2)->state() == PaySectionState::Payed; }, 3s));

    // Narrows the offer to one unit. Unit 1 is bought but falls outside it and is hidden; the
    // bought video unit keeps its state and its work section.
    indexedUnits()->SetOpenAmount(1, /*unlockRv*/ true, /*animateRequest*/ false);
    EXPECT_EQ(section(1)->state(), PaySectionState::Hidden) << "past the amount offered";
    EXPECT_EQ(section(2)->state(), PaySectionState::Payed);
    EXPECT_TRUE(Find<Transform>("Units/Unit2/Work")->sceneObject()->activeSelf());
}

TEST_F(PayingTest, UnitsSoldInAnyOrderAreEachPricedByTheirPlaceAndKeptByIndex) {
    startMoney = 1000;
    BootLevel(UnitRow(4, R"("_enableRvBuying": true, "_unitNumsPayingViaRv": [1])", /*inAnyOrder*/ true));
    EXPECT_EQ(section(0)->state(), PaySectionState::Payed);
    EXPECT_TRUE(section(1)->isRv());
    EXPECT_EQ(section(2)->leftToPay(), 100);
    EXPECT_EQ(section(3)->leftToPay(), 150);

    // Unit 3 is bought before unit 2, and 1000 - 150 leaves 850. Unit 2 keeps its price of 100,
    // because a price follows the place in the row and not the order of buying.
    ASSERT_TRUE(WalkTo(section(3)->payPoint()->position()));
    StandUntilPayingStops();
    WalkFor({0, 0, -1}, 0.5s);
    EXPECT_TRUE(indexedUnits()->saveData().value()->IsPayed(3));
    // Once bought, a unit has no partial payment left in the save, even after the player has
    // stepped off.
    EXPECT_EQ(indexedUnits()->saveData().value()->GetPayedAmount(3), 0);

    RebootLevel();
    EXPECT_EQ(money()->total(), 850);
    EXPECT_EQ(section(3)->state(), PaySectionState::Payed);
    EXPECT_EQ(section(2)->state(), PaySectionState::Unlocked);
    EXPECT_EQ(section(2)->leftToPay(), 100);
}

class UpgradeSpotTest : public PayingTest {
protected:
    void SetUp() override {
        // Written before the boot, because the level's installer refers to it by name.
        WriteContent("Hands", R"({"type": "UpgradePropertyDataConfig", "id": "Hands", "maxLevel": 3,
            "priceConfig": {"start": 100, "step": 100, "formula": "Plus"}})");
        startMoney = 1000;
        BootLevel(R"({"name": "Upgrade", "position": [3, 0, -3], "layer": "Trigger", "components": {
            "ObjectContext": {}, "UpgradeSpotInstaller": {"_view": "@.:UpgradeSpotView", "_upgradeConfig": "Hands"},
            "UpgradeSpotView": {"_txtLevel": "@./Level:WorldText"}, "UpgradePaySection": {},
            "PaySectionInteractItem": {"_instant": true, "_continued": true},
            "BoxCollider": {"size": [1.2, 1, 1.2], "center": [0, 0.5, 0], "isTrigger": true}},
            "children": [{"name": "PaySpot", "template": "Templates/Paying/PaySpot"},
                         {"name": "Level", "components": {"WorldText": {}}}]})");
    }

    UpgradePaySection* section() const { return Find<UpgradeSpotView>("Upgrade")->paySection(); }
    UpgradePropertyModel* upgrade() const {
        return Resolve<UpgradesController>()->GetModel(Resources::Load<UpgradePropertyDataConfig>("Hands"));
    }
    std::string label() const {
        return section()->paySpot()->transform()->Find("Scaled/Price")->GetComponent<WorldText>()->text();
    }
    std::string levelLabel() const { return Find<WorldText>("Upgrade/Level")->text(); }
    void PayAtTheSpot() {
        ASSERT_TRUE(WalkTo(section()->payPoint()->position()));
        StandUntilPayingStops();
        WalkFor({0, 0, 1}, 0.5s);
    }
};

TEST_F(UpgradeSpotTest, LevelsAreBoughtOnFootAndWhatWasPaidDoesNotCountTowardsTheNext) {
    const int firstLevel = upgrade()->level();
    const int firstPrice = upgrade()->priceInt();
    ASSERT_TRUE(WalkTo(section()->payPoint()->position()));
    // The payment may run on for a moment while the player leaves, so the amount paid is read from
    // the section and not taken to be 30.
    ASSERT_TRUE(RunUntil([&] { return money()->total() <= 1000 - 30; }, 3s));
    WalkFor({0, 0, 1}, 0.5s);
    const int partial = section()->payed();
    ASSERT_GT(partial, 0);
    RebootLevel();
    EXPECT_EQ(section()->leftToPay(), firstPrice - partial);

    // Killed right after the purchase, before stepping off: the step is bought and nothing is owed on the next.
    ASSERT_TRUE(WalkTo(section()->payPoint()->position()));
    EXPECT_EQ(levelLabel(), fmt::format("LV {}", firstLevel));
    StandUntilPayingStops();
    EXPECT_EQ(upgrade()->level(), firstLevel + 1);
    EXPECT_EQ(levelLabel(), fmt::format("LV {}", firstLevel + 1));
    RebootLevel();
    EXPECT_EQ(section()->payed(), 0);
    EXPECT_EQ(section()->leftToPay(), upgrade()->priceInt());
    // The part paid before the first reboot and the rest paid after it make up one price, no more.
    EXPECT_EQ(money()->total(), 1000 - firstPrice);

    PayAtTheSpot();
    RebootLevel();
    EXPECT_TRUE(upgrade()->isMaxLevel());
    EXPECT_EQ(label(), "MAX");
    EXPECT_EQ(levelLabel(), "LV 3");
    // At the top level the spot is switched off and can no longer take a payment.
    EXPECT_FALSE(section()->paySpot()->active);
    EXPECT_FALSE(section()->interactItem()->enabled());
}

/// Three steps of 100, 200 and 300 at one spot, as a stage tier sells its tiers.
class PayingStepsController final : public UpgradePayingController {
public:
    void Inject(Injector& inject) override {
        // The base class takes its own dependencies first; section must be there before Construct,
        // which uses it.
        UpgradePayingController::Inject(inject);
        inject(section);
    }
    void Construct() override {
        UpgradePayingController::Construct();
        Subscribe(section);
        // Puts a saved part payment back on the section, so that a restart goes on from there.
        section->SetPayed(GetSavePayed());
        section->SetState(IsMax() ? PaySectionState::Payed : PaySectionState::Unlocked);
    }

    Ref<UpgradePaySection> section;
    // Counts calls on this instance and is not saved, so it starts at 0 after each reboot.
    int reachedMax = 0;

private:
    int maxLevel() const override { return 3; }
    std::string saveKey() const override { return "PayingSteps"; }
    // rate() is the number of steps bought: 0 asks for 100, 1 for 200 and 2 for 300.
    void ValidateInternal(bool) override { section->SetPrice(100 * (rate() + 1)); }
    void Next() override { Validate(false); }
    void ReachedMax() override {
        ++reachedMax;
        section->SetState(PaySectionState::Payed);
    }
    // An empty result tells the base class that the payment was made at some other section.
    std::optional<int> TryGetPayed(const PaySection* paid) const override {
        return paid == section.get() ? std::optional(section->payed()) : std::nullopt;
    }
};

class PayingStepsInstaller final : public Installer {
public:
    void InstallBindings() override { BindDefault<PayingStepsController>(container); }
};

CONTENT_TYPE(PayingStepsInstaller);

class SteppedUpgradeTest : public PayingTest {
protected:
    void SetUp() override {
        startMoney = 1000;
        BootLevel(R"({"name": "Steps", "position": [-3, 0, 3], "layer": "Trigger", "components": {
            "ObjectContext": {}, "PayingStepsInstaller": {}, "UpgradePaySection": {},
            "SceneBinding": {"_components": ["@.:UpgradePaySection"]},
            "PaySectionInteractItem": {"_instant": true, "_continued": true},
            "BoxCollider": {"size": [1.2, 1, 1.2], "center": [0, 0.5, 0], "isTrigger": true}},
            "children": [{"name": "PaySpot", "template": "Templates/Paying/PaySpot"}]})");
    }

    PayingStepsController* steps() const {
        return Find<ObjectContext>("Steps")->container().Resolve<PayingStepsController>();
    }
    UpgradePaySection* section() const { return steps()->section; }
};

// Killed right after a step is bought, before stepping off: the step is kept, and nothing is owed on the next one.
TEST_F(SteppedUpgradeTest, AStepBoughtCountsOnceAndTheNextStartsFromNothing) {
    ASSERT_TRUE(WalkTo(section()->payPoint()->position()));
    StandUntilPayingStops();
    EXPECT_EQ(steps()->rate(), 1);
    RebootLevel();
    EXPECT_EQ(steps()->rate(), 1);
    EXPECT_EQ(steps()->GetSavePayed(), 0);
    EXPECT_EQ(section()->leftToPay(), 200);
    EXPECT_EQ(money()->total(), 900);

    // The steps of 200 and 300 take 900 down to 400. Stepping off after each makes the next start
    // with a new step onto the spot.
    for (int step = 2; step <= 3; ++step) {
        ASSERT_TRUE(WalkTo(section()->payPoint()->position()));
        StandUntilPayingStops();
        WalkFor({0, 0, -1}, 0.5s);
    }
    EXPECT_TRUE(steps()->IsMax());
    EXPECT_EQ(steps()->reachedMax, 1);
    EXPECT_EQ(section()->state(), PaySectionState::Payed);
    EXPECT_EQ(money()->total(), 400);
    RebootLevel();
    // The count began again at 0, so 1 means that ReachedMax is called once more when the maximum
    // is restored from the save.
    EXPECT_EQ(steps()->reachedMax, 1);
    EXPECT_EQ(section()->state(), PaySectionState::Payed);
}

}
}
