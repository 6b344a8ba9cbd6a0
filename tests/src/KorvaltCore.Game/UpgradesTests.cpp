/*
 * Checks soft currency, upgrades, upgrade availability signals and value providers against a
 * booted level. The fixture writes three small configs and boots with 40 money, and each test then
 * drives the models and compares totals, change codes or recorded signals. Tests that call Reboot
 * fetch their models again afterwards, so they see what was saved and not what was in memory.
 */
#include "KorvaltCore.Game/Controllers/UpgradesAvailabilityWatchController.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/ValueProviders/UpgradeValueProvider.h"
#include "LevelSupport/LevelTest.h"

#include <climits>

namespace KorvaltCore::Game {
namespace {

using testing::ElementsAre;

class UpgradesTest : public LevelTest {
protected:
    UpgradesTest() {
        WriteContent("Speed", R"({"type": "UpgradePropertyDataConfig", "id": "Speed", "maxLevel": 3,
            "priceConfig": {"start": 100, "step": 2}, "valueConfig": {"start": 2.9, "step": 1, "formula": "Plus"}})");
        // A second asset with the id of the first, so a test can tell whether models are shared by
        // id or by asset.
        WriteContent("Twin", R"({"type": "UpgradePropertyDataConfig", "id": "Speed"})");
        WriteContent("Carry", R"({"type": "UpgradePropertyDataConfig", "id": "Carry",
            "priceConfig": {"start": 500, "step": 1e8}, "milestoneConfig": {"start": 2, "step": 1, "formula": "Plus"}})");
        // Assigned ahead of Boot. The start amount of 40 enters the sums in the tests below, so
        // changing it shifts their expected numbers.
        configure = [](GameCoreSettings& settings) {
            settings.upgrades.enable.SetRuntimeValue(true);
            settings.softCurrency.enableSoftCurrency.SetRuntimeValue(true);
            settings.softCurrency.startAmount.SetRuntimeValue(40);
        };
        Boot(R"("children": [{"components": {"TheUpgradeIntValueProvider": {"_upgradeConfig": "Speed"},
            "TheUpgradeFloatValueProvider": {"_upgradeConfig": "Speed"}, "SetIntValueProvider": {"_value": 4}}}])");
    }

    // Resolves the controller and the config on each call, so it can be used again after Reboot.
    UpgradePropertyModel* upgrade(std::string_view path) const {
        return Resolve<UpgradesController>()->GetModel(Resources::Load<UpgradePropertyDataConfig>(path));
    }
    PlayerSoftCurrencyCollectModel* money() const { return Resolve<PlayerSoftCurrencyCollectModel>(); }
    void RecordCodes(CoreModel* model) {
        model->onChange.On(this, [this](unsigned code) { codes.push_back(code); });
    }

    std::vector<unsigned> codes;
};

TEST_F(UpgradesTest, MoneyNeverGoesBelowZeroAndOutlivesTheApp) {
    RecordCodes(money());
    double taken = 0;
    money()->onUse.On(this, [&](double amount) { taken = amount; });
    money()->Earn(60, false);
    // Only 40 + 60 = 100 is there to take, so onUse reports 100 and not the 150 asked for. The
    // three calls yield two change codes.
    money()->Use(150);
    money()->Collect(25.5);
    EXPECT_EQ(taken, 100);
    EXPECT_THAT(codes, ElementsAre(0, 1));

    Reboot();
    EXPECT_EQ(money()->total(), 25.5);
}

TEST_F(UpgradesTest, MoneyIsNotWrittenWhileSavingIsOff) {
    // The unsaved case has to run first: it reloads the 40, while the saved case leaves 50 in
    // storage for whatever boots next. Allowing saving again does not by itself write the earlier
    // gain.
    for (const bool save : {false, true}) {
        money()->SetAllowToSave(false);
        money()->Earn(10);
        money()->SetAllowToSave(true);
        if (save) {
            money()->Save();
        }
        Reboot();
        EXPECT_EQ(money()->earned(), save ? 50 : 40);
    }
}

TEST_F(UpgradesTest, SplitMoneyKeepsItsCollectedPileApart) {
    SoftCurrencyCollectModel split;
    split.Initialize(7, "", true);
    split.SetMultiplier(1.5f);
    ExpectError("Multiplier can't be less 1.");
    // Refused with the error, so 1.5 stays in force: 15 gives 22.5, read as 22, and 25 gives 37.5,
    // read as 38. Halves go to the even neighbour. The total leaves the multiplier out: 7 + 25 =
    // 32.
    split.SetMultiplier(0.5f);
    split.Collect(15);
    EXPECT_EQ(split.collectedDuringLevelWithMultiplier(), 22);
    split.Collect(10);
    EXPECT_EQ(split.collectedDuringLevelWithMultiplier(), 38);
    EXPECT_EQ(split.earned(), 7);
    EXPECT_EQ(split.total(), 32);
}

TEST_F(UpgradesTest, LevelsStopAtTheMaximumAndOutliveTheApp) {
    EXPECT_EQ(upgrade("Speed"), upgrade("Twin"));
    EXPECT_EQ(upgrade("Speed")->prevValueDelta(), 2.9);
    EXPECT_TRUE(upgrade("Speed")->TryUpgrade());
    EXPECT_TRUE(upgrade("Speed")->TryUpgrade());

    Reboot();
    ExpectError("Reached max level for Speed.");
    EXPECT_FALSE(upgrade("Speed")->TryUpgrade());
    // Two upgrades reach level 3, where the price has doubled twice: 100, 200, 400. There is no
    // next level, so the next value delta is 0.
    EXPECT_EQ(upgrade("Speed")->price(), 400);
    EXPECT_EQ(upgrade("Speed")->nextValueDelta(), 0);
}

TEST_F(UpgradesTest, MilestonesComeBeforeTheLevelAndAHugePriceSaturates) {
    UpgradePropertyModel* carry = upgrade("Carry");
    RecordCodes(carry);
    carry->TryUpgrade();
    carry->TryUpgrade();
    // Level 1 asks for two milestones, and the first two calls fill them without touching the
    // price. The third raises the level, sets the milestone back to 0 and asks for 3 next time.
    // The new price, 500 * 1e8, does not fit an int and is held at INT_MAX.
    EXPECT_EQ(carry->priceInt(), 500);
    carry->TryUpgrade();
    EXPECT_THAT(codes, ElementsAre(1, 1, 2, 1));
    EXPECT_THAT((std::array{carry->level(), carry->milestone(), carry->maxMilestone()}), ElementsAre(2, 0, 3));
    EXPECT_EQ(carry->priceInt(), INT_MAX);
}

TEST_F(UpgradesTest, TheWatchReportsGainsAtOnceAndSpendingOnlyNowAndThen) {
    std::string heard;
    hub().Get<KCSgnl::UpgradesSignals::UpgradeIsAvailable>().On(this, [&] { heard += '+'; });
    hub().Get<KCSgnl::UpgradesSignals::UpgradeIsNotAvailable>().On(this, [&] { heard += '-'; });
    // 40 + 59 = 99 is one short of the price of 100, and the next coin reaches it. The spending
    // right after that drops back to 99 but is not reported yet.
    money()->Earn(59);
    money()->Earn(1);
    money()->Use(1);
    EXPECT_EQ(heard, "-+");
    RunFor(0.15s);
    money()->Use(1);
    money()->Use(1000);
    EXPECT_EQ(heard, "-+--");
    upgrade("Speed")->SetLocked(true);
    // The money now covers the price many times over, yet a locked upgrade still counts as not
    // available.
    money()->Earn(1000);
    EXPECT_EQ(heard, "-+---");
}

TEST_F(UpgradesTest, ProvidersFollowTheirUpgradeOrTheirGetter) {
    // The int provider cuts 2.9 down to 2, while the float provider gives 2.9 + 1 = 3.9 after one
    // upgrade.
    EXPECT_EQ(Find<UpgradeIntValueProvider>()->value(), 2);
    upgrade("Speed")->TryUpgrade();
    EXPECT_EQ(std::any_cast<float>(Find<FloatValueProvider>()->valueRaw()), 3.9f);

    auto* settable = Find<SetIntValueProvider>();
    EXPECT_EQ(settable->value(), 4);
    {
        // The getter lives only as long as this owner. Until the block ends it hides the value set
        // meanwhile, but that 7 is kept and shows once the owner is gone.
        const Object owner;
        settable->SetValueGetter(&owner, [] { return 9; });
        settable->SetValue(7);
        EXPECT_EQ(settable->value(), 9);
    }
    EXPECT_EQ(settable->value(), 7);
}

}
}
