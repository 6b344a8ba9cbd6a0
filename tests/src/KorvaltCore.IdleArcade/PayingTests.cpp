#include "KorvaltCore.IdleArcade/Controllers/SceneContext/GraduallyPayingController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySpot.h"
#include "PayingTest.h"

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
        money()->onUse.On(this, [this](double amount) { instalments.push_back(static_cast<int>(amount)); });
    }

    Vector3 spot(int unit) const { return section(unit)->paySpot()->transform()->position(); }
    int savedPayed() const { return units()->saveData().value()->payed(); }
    int payedCount() const { return units()->saveData().value()->payedCount(); }
    /// What the player has, has paid towards the open unit, and has paid for units: the start money, always.
    double MoneyInGame() const {
        double prices = 0;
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
    EXPECT_THAT(instalments, SizeIs(20));
    EXPECT_THAT(instalments, Each(5));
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
    WalkFor({-1, 0, -1}, 0.5s);
    EXPECT_EQ(section(1)->leftToPay(), 70);
    EXPECT_EQ(savedPayed(), 30);

    RebootLevel();
    EXPECT_EQ(money()->total(), 970);
    EXPECT_EQ(section(1)->leftToPay(), 70);
    ASSERT_TRUE(WalkTo(spot(1)));
    StandUntilPayingStops();
    EXPECT_EQ(money()->total(), 900);
    EXPECT_EQ(payedCount(), 2);
    EXPECT_EQ(savedPayed(), 0);
}

// Wherever a kill falls, what left the balance is in a partial payment or a price paid.
TEST_F(UnitRowTest, AKillAtAnyFrameOfAPaymentKeepsEveryCoin) {
    for (int frames = 0; frames <= 140; frames += 3) {
        SCOPED_TRACE(frames);
        config.saveDir = scratchDir() / fmt::format("kill{}", frames);
        Restart();
        BootLevel(UnitRow(3));
        ASSERT_TRUE(WalkTo(spot(1)));
        Step(frames);
        RebootLevel();
        EXPECT_EQ(MoneyInGame(), 1000);
        const int open = payedCount();
        EXPECT_EQ(section(open)->leftToPay() + savedPayed(), units()->GetUnitPrice(open));
    }
}

}
}
