/*
 * Checks money piles for three things: the amount in the save, the wads that can be seen, and the
 * balance once the player has walked over. One fixture has a single pile on a desk, the other
 * three piles that a room rebuilds when it opens. The tests reboot on the same save, which
 * separates what was saved from what was only on show.
 */
#include "KorvaltCore.IdleArcade/Controllers/RoomContext/FreeMoneyStoragesController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Money/MoneyStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "PayingTest.h"

namespace KorvaltCore::IdleArcade {
namespace {

class MoneyPileTest : public PayingTest {
protected:
    void SetUp() override {
        // Has to be set before BootLevel, whose settings callback reads it. It is the 10 in the
        // totals below: 10 + 37 = 47 and 10 + 90 = 100.
        startMoney = 10;
        BootLevel(R"({"name": "Desk", "position": [0, 0, 4],
            "components": {"ObjectContext": {}, "MoneyStorageModule": {"_moneyStorage": "@./Pile:MoneyStorage"}},
            "children": [{"name": "Pile", "template": "Templates/Money/MoneyStorage"}]})");
    }

    MoneyStorage* pile() const { return Find<MoneyStorage>("Desk/Pile"); }
    int saved() const { return pile()->amountCollected(); }
    /// The wads that can be seen on the pile.
    int shownBills() const {
        int shown = 0;
        for (const Transform* bill : pile()->transform()->Find("Pile")->children()) {
            shown += bill->sceneObject()->activeSelf() ? 1 : 0;
        }
        return shown;
    }
    void Collect() { ASSERT_TRUE(WalkTo(pile()->transform()->position())); }
};

TEST_F(MoneyPileTest, MoneyIsSavedTheMomentItLandsAndTheBalanceGetsAllOfItOnFoot) {
    pile()->AddWithAnimation({0, 1, 0}, 37, 5, 0);
    EXPECT_EQ(saved(), 37);
    RunFor(1.5s);
    EXPECT_EQ(shownBills(), 5);

    // The five wads that flew in are not kept; the restored pile is built from the amount, and 37
    // rounds up to 4 wads.
    RebootLevel();
    EXPECT_EQ(saved(), 37);
    EXPECT_EQ(shownBills(), 4); // a wad for every ten

    Collect();
    EXPECT_EQ(money()->total(), 47);
    EXPECT_EQ(saved(), 0);
    RunFor(1s);
    EXPECT_EQ(shownBills(), 0);
    RebootLevel();
    EXPECT_EQ(money()->total(), 47);
    EXPECT_EQ(shownBills(), 0);
}

TEST_F(MoneyPileTest, ARestoredPileShowsAWadForEveryTenUpToTwoHundred) {
    const struct {
        int amount, bills;
    } cases[]{{0, 0}, {1, 1}, {10, 1}, {11, 2}, {2000, 200}, {5000, 200}};
    for (const auto& [amount, bills] : cases) {
        SCOPED_TRACE(amount);
        // Tens are rounded up, so 11 gives 2 wads, and the cap holds 5000 at 200 instead of 500.
        pile()->amountCollectedSaveProperty->SetValue(amount);
        RebootLevel();
        EXPECT_EQ(shownBills(), bills);
    }
}

TEST_F(MoneyPileTest, TheSavedAmountSaturatesAndNeverWrapsBelowNothing) {
    constexpr int Most = std::numeric_limits<int>::max();
    const struct {
        int before, added, after;
    } cases[]{
        {37, Most, Most}, {Most, Most, Most}, {Most, 1, Most}, {10, -3, 7}, {10, std::numeric_limits<int>::min(), 0}};
    for (const auto& [before, added, after] : cases) {
        SCOPED_TRACE(fmt::format("{} + {}", before, added));
        // Each case starts from its own amount. 37 plus the largest int would overflow and stays
        // at that largest value, 10 - 3 gives 7, and a huge negative amount stops at 0.
        pile()->amountCollectedSaveProperty->SetValue(before);
        pile()->AddWithAnimation({0, 1, 0}, added, 5, 0);
        EXPECT_EQ(pile()->amountCollectedSaveProperty->value(), after);
    }
}

// Wads that are being collected are hidden one by one; new money must not take them over meanwhile.
TEST_F(MoneyPileTest, MoneyThatLandsWhileAPileIsCollectedStaysOnThePile) {
    pile()->AddWithAnimation({0, 1, 0}, 100, 100, 0);
    RunFor(2s);
    Collect();
    pile()->AddWithAnimation({0, 1, 0}, 3, 3, 0);
    RunFor(3s);
    EXPECT_EQ(shownBills(), 3);
    EXPECT_EQ(saved(), 3);
    for (const Transform* bill : pile()->transform()->Find("Pile")->children()) {
        if (bill->sceneObject()->activeSelf()) {
            // The floor's top is at y = 0, so the three new wads have to lie low on the pile.
            EXPECT_LT(bill->position().y, 0.5f);
        }
    }
}

TEST_F(MoneyPileTest, AKillAtAnyFrameOfACollectionKeepsEveryCoin) {
    pile()->AddWithAnimation({0, 1, 0}, 90, 9, 0);
    // Each round allows one frame more and then reboots, so kills fall at successive frame counts
    // until a collection has been saved. The result of WalkTo is dropped because running out of
    // frames is expected.
    for (int frames = 20; saved() > 0; ++frames) {
        SCOPED_TRACE(frames);
        ASSERT_LT(frames, 200);
        static_cast<void>(WalkTo(pile()->transform()->position(), 0.3f, frames));
        RebootLevel();
        EXPECT_EQ(money()->total() + saved(), 100);
    }
    EXPECT_EQ(money()->total(), 100);
}

/// What the store's room under construction adds to a room.
class FreePilesInstaller final : public Installer {
public:
    void InstallBindings() override { BindDefault<FreeMoneyStoragesController>(container); }
};

CONTENT_TYPE(FreePilesInstaller);

class FreePilesTest : public PayingTest {
protected:
    void SetUp() override {
        WriteContent("YardRoom", R"({"type": "RoomDataConfig", "id": "Yard"})");
        std::string piles;
        // Piles stand 2 apart and take their x as number: Pile0, Pile2 and Pile4. With autoRestore
        // off they stay bare until the room rebuilds them.
        for (int i = 0; i < 3; ++i) {
            piles += fmt::format(
                R"({0}{{"name": "Pile{1}", "position": [{1}, 0, 0], "template": "Templates/Money/MoneyStorage",
                "with": {{"autoRestore": false}}}})",
                i ? ", " : "", 2 * i);
        }
        BootLevel(fmt::format(R"({{"name": "Yard", "position": [0, 0, 6], "components": {{
                "Room": {{"_insideSensor": "@./Floor:BoxCollider", "_dataConfig": "YardRoom"}},
                "ObjectContext": {{}}, "RoomInstaller": {{}}, "FreePilesInstaller": {{}}}},
            "children": [
                {{"name": "Floor", "layer": "Trigger", "components": {{"BoxCollider": {{"size": [8, 2, 4], "isTrigger": true}}}}}},
                {{"name": "Piles", "components": {{"MoneyStoragesList": {{}}, "SceneBinding": {{"_components": ["@.:MoneyStoragesList"]}}}},
                 "children": [{0}]}}]}})",
                              piles));
    }

    MoneyStorage* pile(int index) const { return Find<MoneyStorage>(fmt::format("Yard/Piles/Pile{}", 2 * index)); }
    bool HasBills(int index) const { return pile(index)->transform()->Find("Pile")->childCount() > 0; }
};

TEST_F(FreePilesTest, ARoomsFreePilesAreKeptUnderItsNameAndRebuiltOneByOneWhenItOpens) {
    for (int i = 0; i < 3; ++i) {
        // The key takes the place in the list, not the object's number: Pile2 is second and is
        // saved as Yard1MoneyStorage.
        EXPECT_EQ(pile(i)->amountCollectedSaveProperty->key(), fmt::format("Yard{}MoneyStorage", i));
        pile(i)->amountCollectedSaveProperty->SetValue(10 * (i + 1));
    }
    RebootLevel();
    EXPECT_FALSE(HasBills(0));

    Find<Room>("Yard")->Activate();
    // One frame is enough for the first pile; each further one takes up to 0.16 s more. The
    // amounts 10, 20 and 30 give the last pile 3 wads.
    Step();
    EXPECT_TRUE(HasBills(0));
    EXPECT_FALSE(HasBills(1));
    RunFor(0.16s);
    EXPECT_TRUE(HasBills(1));
    EXPECT_FALSE(HasBills(2));
    RunFor(0.16s);
    EXPECT_TRUE(HasBills(2));
    EXPECT_EQ(pile(2)->transform()->Find("Pile")->childCount(), 3);
}

}
}
