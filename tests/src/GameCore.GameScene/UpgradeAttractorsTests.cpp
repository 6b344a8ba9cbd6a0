/*
 * Follows the upgrades spot from hidden, through its one presentation by the camera, to a spot
 * that opens the upgrades dialog and beckons while something is affordable. Each test boots with a
 * chosen number of open slots and buys one more, which is what may set off the presentation.
 * Camera state and the spot's active flag are read together, since the spot comes out only after
 * the camera has left the player.
 */
#include "GameCore.GameScene/Controllers/SceneContext/MainCharacterUpgradesAvailableController.h"
#include "GrownStoreTest.h"
#include "KorvaltCore.Game/Controllers/UpgradesWindowController.h"
#include "KorvaltCore.Game/Controllers/VCamControllers/VirtualCameraController.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Views/UI/Windows/UpgradesDialog.h"
#include "KorvaltCore.IdleArcade/LevelItems/Animations/AnimationItem.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradesInteractItem.h"
#include "TestSupport/Gestures.h"

namespace GameCore::GameScene {

namespace {

class UpgradeAttractorsTest : public GrownStoreTest {
protected:
    SceneObject* spot() const { return Find<UpgradesInteractItem>()->sceneObject(); }
    bool beckons() const { return spot()->transform()->Find("Spot")->GetComponent<AnimationItem>()->isPlaying(); }
    VirtualCameraController* cameras() const { return Resolve<VirtualCameraController>(); }
    // Spends the whole balance before earning, so the result is exactly the amount, whatever the
    // store had earned before.
    void SetMoney(double amount) {
        auto& money = *Resolve<PlayerSoftCurrencyCollectModel>();
        money.Use(money.total());
        money.Earn(amount);
    }
};

TEST_F(UpgradeAttractorsTest, TheFourthOpenSlotPresentsTheUpgradesSpotWhichOpensTheDialog) {
    BootWithOpenSlots(3);
    ASSERT_NE(spot(), nullptr);
    EXPECT_FALSE(spot()->activeSelf()) << "three open slots";
    Gestures::TapAt({270, 300}); // play
    Resolve<PlayerSoftCurrencyCollectModel>()->Earn(1000);

    Buy(slot(0, 3)); // and its presentation is closed
    ASSERT_TRUE(RunUntil([&] { return !cameras()->isMainActive(); }, 3s)) << "the spot is presented";
    EXPECT_FALSE(spot()->activeSelf()) << "not before the camera has arrived";
    ASSERT_TRUE(RunUntil([&] { return spot()->activeSelf(); }, 5s));
    ASSERT_TRUE(RunUntil([&] { return cameras()->isMainActive(); }, 10s));
    EXPECT_TRUE(beckons()) << "the money buys an upgrade";

    // Coming to a stop on it opens the dialog, once its pop-up has filled.
    ASSERT_TRUE(WalkTo(spot()->transform()->position()));
    // Checked with no frame run since the arrival, so the dialog is shown to wait for the pop-up
    // and not to open on touch.
    EXPECT_FALSE(Resolve<UpgradesWindowController>()->isRunning());
    ASSERT_TRUE(RunUntil([&] { return Resolve<UpgradesWindowController>()->isRunning(); }, 3s));
    EXPECT_NE(Find<UpgradesDialog>(), nullptr);

    SetMoney(0);
    // The animation is given a moment to follow the balance.
    RunFor(0.5s);
    EXPECT_FALSE(beckons()) << "nothing is affordable";
}

TEST_F(UpgradeAttractorsTest, ASecondOpeningBeforeTheSpotIsOutPresentsItOnlyOnce) {
    BootWithOpenSlots(3);
    Gestures::TapAt({270, 300});
    Resolve<PlayerSoftCurrencyCollectModel>()->Earn(1000);

    Buy(slot(0, 3));
    ASSERT_FALSE(spot()->activeSelf());
    Resolve<MainCharacterUpgradesAvailableController>()->Validate(true); // as the fifth slot does, opened meanwhile

    int switches = 0;
    const auto counting = cameras()->onCameraSwitchStart.On(this, [&] { ++switches; });
    // The main camera may still be active when this wait begins, so it counts only together with
    // the spot being out.
    ASSERT_TRUE(RunUntil([&] { return spot()->activeSelf() && cameras()->isMainActive(); }, 20s));
    // A second presentation queued behind the first would start within this time and raise the
    // count above 2.
    RunFor(10s);
    EXPECT_EQ(switches, 2) << "to the spot and back, once";
    EXPECT_TRUE(cameras()->isMainActive());
    counting->Off();
}

TEST_F(UpgradeAttractorsTest, AStoreThatHasGrownShowsTheSpotAtOnceAndNeverPresentsItAgain) {
    BootWithOpenSlots(5);
    EXPECT_TRUE(spot()->activeSelf());
    EXPECT_TRUE(cameras()->isMainActive());
    Gestures::TapAt({270, 300});
    SetMoney(1000);

    // The sixth slot, as five were open at boot and the index starts at 0.
    Buy(slot(0, 5));
    RunFor(1s);
    EXPECT_TRUE(cameras()->isMainActive()) << "no presentation for a spot already out";
    EXPECT_TRUE(spot()->activeSelf());
}

}

}
