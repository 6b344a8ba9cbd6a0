/*
 * Opens the upgrades dialog on a group of three test upgrades and checks its rows, its buy keys
 * and the money it spends. WriteUpgrades has to run before the store boots, so that the store
 * starts with the tests' configs. Open then runs the window and hands back the dialog, and the
 * static helpers read its rows by index. Taps go through the real buttons, while balance, level
 * and lock are read or set on the models behind them.
 */
#include "KorvaltCore.Game/Controllers/UpgradesWindowController.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Views/UI/Windows/UpgradesDialog.h"
#include "StoreTest.h"
#include "TestSupport/Gestures.h"

namespace GameCore::GameScene {

namespace {

/// The player's two upgrades and a third with a row of its own, whose prices the tests choose.
class UpgradesDialogTest : public StoreTest {
protected:
    // Writes all three configs and their group. Only the speed upgrade varies, and a test that
    // needs an upgrade without earlier purchases gives it another id.
    void WriteUpgrades(double speedPrice, int speedMaxLevel = 6, std::string_view speedId = "TestSpeed") {
        // This text goes through fmt::format, so its literal braces are doubled; the other configs
        // are written as they are and have single ones.
        WriteContent("Tests/Speed", fmt::format(R"({{
            "type": "UpgradePropertyDataConfig", "id": "{}", "caption": "Speed", "description": "Walk faster",
            "icon": "Icons/Speed", "maxLevel": {},
            "priceConfig": {{ "start": {}, "step": 2, "formula": "Exponent", "round": "None" }},
            "valueConfig": {{ "start": 0, "step": 0.2, "formula": "Plus", "round": "None" }} }})",
                                                speedId, speedMaxLevel, speedPrice));
        WriteContent("Tests/Carry", R"({
            "type": "UpgradePropertyDataConfig", "id": "TestCarry", "caption": "Hands", "icon": "Icons/Carry",
            "maxLevel": 6,
            "priceConfig": { "start": 200, "step": 2, "formula": "Exponent", "round": "None" },
            "valueConfig": { "start": 3, "step": 1, "formula": "Plus", "round": "None" } })");
        // Extends the common row with a child named "Badge", by which a test can tell this row
        // from the others.
        WriteContent("Tests/OwnRow",
                     R"({ "template": "Templates/UI/UpgradeRow", "children": [ { "name": "Badge" } ] })");
        WriteContent("Tests/Stock", R"({
            "type": "UpgradePropertyDataConfig", "id": "TestStock", "caption": "Stock", "icon": "Icons/Crate",
            "ownView": true, "viewTemplate": "Tests/OwnRow",
            "priceConfig": { "start": 50, "step": 2, "formula": "Exponent", "round": "None" },
            "valueConfig": { "start": 1, "step": 1, "formula": "Plus", "round": "None" } })");
        // The order here is the order of the rows: index 0 is Speed, 1 is Carry and 2 is Stock.
        WriteContent("Tests/Group", R"({ "type": "UpgradesGroupDataConfig",
            "propertyConfigs": ["Tests/Speed", "Tests/Carry", "Tests/Stock"] })");
    }

    /// Opens the dialog as the upgrades spot does, and waits until it has sprung open.
    UpgradesDialog* Open() {
        Ref<UpgradesDialog> dialog;
        hub().Get<KCSgnl::IUIWindowSignals::ShowComplete>().On(this, [&](IUIWindow* window) {
            if (auto* shown = dynamic_cast<UpgradesDialog*>(window)) {
                dialog = shown;
            }
        });
        windows()->RunWindow(Resources::Load<UpgradesGroupDataConfig>("Tests/Group"), "Upgrades", /*pause*/ true);
        // An EXPECT does not leave the method, so a dialog that never shows comes back as null;
        // the tests assert on the result before they use it.
        EXPECT_TRUE(RunUntil([&] { return dialog; }, 5s));
        return dialog;
    }

    UpgradesWindowController* windows() const { return Resolve<UpgradesWindowController>(); }
    PlayerSoftCurrencyCollectModel& money() const { return *Resolve<PlayerSoftCurrencyCollectModel>(); }
    // Empties the balance first, so that the amount is exact and a price can be missed by 1.
    void SetMoney(double amount) {
        money().Use(money().total());
        money().Earn(amount);
    }
    UpgradePropertyModel* model(std::string_view path) const {
        return Resolve<UpgradesController>()->GetModel(Resources::Load<UpgradePropertyDataConfig>(std::string(path)));
    }

    static Transform* row(UpgradesDialog* dialog, int index) { return dialog->propertyViews().at(index)->transform(); }
    static Button* buyButton(UpgradesDialog* dialog, int index) {
        return row(dialog, index)->Find("Buy")->GetComponent<Button>();
    }
    static std::string text(UpgradesDialog* dialog, int index, std::string_view path) {
        return std::string(row(dialog, index)->Find(path)->GetComponent<Text>()->text());
    }
};

TEST_F(UpgradesDialogTest, ListsTheGroupInOrderAndFollowsTheBalanceWhileOpen) {
    WriteUpgrades(100);
    BootStore();
    // One short of the speed upgrade's first price of 100.
    SetMoney(99);
    UpgradesDialog* dialog = Open();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(windows()->isRunning());
    EXPECT_EQ(dialog->txtCaption()->text(), "Upgrades");

    ASSERT_EQ(dialog->propertyViews().size(), 3u);
    EXPECT_EQ(text(dialog, 0, "Caption"), "Speed");
    EXPECT_EQ(text(dialog, 0, "Description"), "Walk faster");
    EXPECT_EQ(text(dialog, 0, "Level/Label"), "Level 1");
    EXPECT_EQ(text(dialog, 0, "Change"), "+0.2");
    EXPECT_EQ(text(dialog, 0, "Buy/Face/Price"), "100");
    EXPECT_EQ(text(dialog, 1, "Caption"), "Hands");
    EXPECT_EQ(text(dialog, 2, "Caption"), "Stock");
    EXPECT_EQ(row(dialog, 1)->Find("Badge"), nullptr);
    EXPECT_NE(row(dialog, 2)->Find("Badge"), nullptr) << "the upgrade's own row";
    Screenshot("UpgradesDialog");

    // 99 buys nothing; a pick-up of 1 turns the key on without reopening.
    ASSERT_TRUE(Gestures::Tap(buyButton(dialog, 0)));
    // The tap itself succeeds on a key that is off, so the unchanged level is what proves that
    // nothing was bought.
    EXPECT_EQ(model("Tests/Speed")->level(), 1);
    EXPECT_FALSE(buyButton(dialog, 0)->interactable);
    money().Earn(1);
    // No frame runs between Earn and this check: the key has to follow the balance within the
    // call. With 100 in hand the second row, at 200, stays off.
    EXPECT_TRUE(buyButton(dialog, 0)->interactable);
    EXPECT_FALSE(buyButton(dialog, 1)->interactable);

    ASSERT_TRUE(Gestures::Tap(buyButton(dialog, 0)));
    EXPECT_EQ(model("Tests/Speed")->level(), 2);
    // The balance of 99 + 1 pays the price of 100 exactly, and the next price is 100 * 2 = 200.
    EXPECT_EQ(money().total(), 0);
    EXPECT_EQ(text(dialog, 0, "Level/Label"), "Level 2");
    EXPECT_EQ(text(dialog, 0, "Buy/Face/Price"), "200");
    EXPECT_FALSE(buyButton(dialog, 0)->interactable) << "the money is spent";

    ASSERT_TRUE(Gestures::Tap(dialog->btnClose()));
    EXPECT_FALSE(windows()->isRunning());

    RebootStore();
    EXPECT_EQ(model("Tests/Speed")->level(), 2) << "the level is saved";
}

TEST_F(UpgradesDialogTest, TheLastLevelAndALockHoldTheKeyAndShowNoChange) {
    // Levels start at 1, so a last level of 1 means the upgrade is complete before anything is
    // bought.
    WriteUpgrades(100, /*speedMaxLevel*/ 1);
    BootStore();
    SetMoney(10000);
    UpgradesDialog* dialog = Open();
    ASSERT_TRUE(dialog);

    EXPECT_EQ(text(dialog, 0, "Buy/Face/Price"), "-");
    EXPECT_FALSE(buyButton(dialog, 0)->interactable);
    EXPECT_FALSE(row(dialog, 0)->Find("Change")->sceneObject()->activeSelf());
    EXPECT_EQ(text(dialog, 0, "Max"), "MAX") << "in its place";
    EXPECT_EQ(text(dialog, 1, "Max"), "");
    EXPECT_FALSE(row(dialog, 0)->Find("Buy")->sceneObject()->activeSelf()) << "nothing is left to press";
    EXPECT_TRUE(row(dialog, 1)->Find("Buy")->sceneObject()->activeSelf());

    Text* caption = row(dialog, 1)->Find("Caption")->GetComponent<Text>();
    // Kept to show that unlocking brings back the very colour that the lock replaced.
    const Color unlocked = caption->color;
    EXPECT_TRUE(buyButton(dialog, 1)->interactable);
    // The lock is set on the model while the dialog is open, and the row has to follow without
    // being opened again. The money is ample, so only the lock can turn the key off.
    model("Tests/Carry")->SetLocked(true);
    EXPECT_FALSE(buyButton(dialog, 1)->interactable);
    EXPECT_NE(caption->color, unlocked);
    model("Tests/Carry")->SetLocked(false);
    EXPECT_TRUE(buyButton(dialog, 1)->interactable);
    EXPECT_EQ(caption->color, unlocked);

    // Bought up to its last level while the dialog is open, the key goes at once.
    for (int level = 1; level < 6; ++level) {
        // Five purchases lead from level 1 to 6. With the price doubling from 200 they cost 200 +
        // 400 + 800 + 1600 + 3200 = 6200, which the 10000 covers.
        ASSERT_TRUE(Gestures::Tap(buyButton(dialog, 1))) << level;
    }
    EXPECT_EQ(model("Tests/Carry")->level(), 6);
    EXPECT_EQ(text(dialog, 1, "Max"), "MAX");
    EXPECT_FALSE(row(dialog, 1)->Find("Buy")->sceneObject()->activeSelf());
}

TEST_F(UpgradesDialogTest, APriceIsSpentCutToAWholeAmountHoweverLarge) {
    // Each case holds the price, the amount that may be spent and the upgrade's id. The first
    // would show rounding up, as 150.7 must cost 150 and not 151. The second lies beyond the range
    // of a 32-bit integer, so a cut made through such a type would spend a wrong amount; a double
    // still holds its half exactly.
    const std::vector<std::tuple<double, double, std::string_view>> cases = {{150.7, 150, "Small"},
                                                                             {5e9 + 0.5, 5e9, "Large"}};
    for (const auto& [price, spent, id] : cases) {
        // Written before the boot or reboot below, so that the store comes up with this case's
        // price. The new id keeps the level bought in the first case out of the second, where one
        // purchase must again lead to level 2.
        WriteUpgrades(price, 6, id);
        if (id == "Small") {
            BootStore();
        } else {
            RebootStore();
        }
        SetMoney(6e9);
        UpgradesDialog* dialog = Open();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(Gestures::Tap(buyButton(dialog, 0)));
        // Leaves 5999999850 in the first case and 1000000000 in the second.
        EXPECT_EQ(money().total(), 6e9 - spent) << price;
        EXPECT_EQ(model("Tests/Speed")->level(), 2);
    }
}

}

}
