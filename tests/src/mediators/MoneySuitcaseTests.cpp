#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "KorvaltCore.Game/RuntimeProperties/RuntimeProperty.h"
#include "KorvaltCore.IdleArcade/LevelItems/MoneySuitcase/MoneySuitcase.h"
#include "LevelSupport/LevelTest.h"
#include "Services/Advertising.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::Game {

namespace {

using IdleArcade::MoneySuitcaseController;
using IdleArcade::MoneySuitcaseView;

class MoneySuitcaseTest : public LevelTest {
protected:
    MoneySuitcaseTest() : LevelTest({"src/mediators/content"}) {
        configure = [](GameCoreSettings& settings) { settings.ads.enableRewardedVideo.SetRuntimeValue(true); };
        WriteContent("SuitcaseReward", R"({ "type": "UpgradePropertyDataConfig", "id": "suitcase",
            "valueConfig": { "start": 150, "step": 50 } })");
        Boot(R"("children": [{
            "name": "Suitcase",
            "components": {
                "ObjectContext": {},
                "MoneySuitcaseInstaller": {
                    "_view": "@Suitcase/Case", "_appearRate": 5, "_rewardAmountUpgradeConfig": "SuitcaseReward"
                }
            },
            "children": [{
                "name": "Case",
                "components": { "MoneySuitcaseView": { "_top": "@Suitcase/Case/Top", "_openAngles": [-70, 0, 0] } },
                "children": [{ "name": "Top" }]
            }]
        }])");
    }

    MoneySuitcaseView& view() const { return *Find<MoneySuitcaseView>("Suitcase/Case"); }
    double balance() const { return Resolve<PlayerSoftCurrencyCollectModel>()->total(); }
    [[nodiscard]] bool RunUntilOffered() {
        return RunUntil([] { return Scenes::Get().FindComponent<IdleArcade::RvGetDialog>() != nullptr; });
    }
};

TEST_F(MoneySuitcaseTest, ItComesBackOutsideTheTutorialAndPaysOnlyForAWatchedVideo) {
    auto* tutorial = Resolve<IsTutorialActiveRuntimeProperty>();
    tutorial->On(this);
    RunFor(8s);
    EXPECT_FALSE(view().isActive);
    tutorial->Off(this);
    RunFor(5.1s);
    ASSERT_TRUE(view().isActive);

    const double before = balance();
    view().onInteract.Dispatch();
    ASSERT_TRUE(RunUntilOffered());
    RunFor(1s);
    auto* dialog = Scenes::Get().FindComponent<IdleArcade::RvGetDialog>();
    EXPECT_EQ(dialog->rvOfferPanel()->txtRVBottom()->text(), "+150");

    Advertising::Get().script = {AdOutcome::Skipped};
    ASSERT_TRUE(Gestures::Tap(dialog->rvOfferPanel()->btnRV()));
    RunFor(1s);
    EXPECT_EQ(balance(), before);
    EXPECT_TRUE(view().isActive);
    EXPECT_FALSE(dialog->rvOfferPanel()->btnRV()->interactable) << "one video an offer";

    // Off and on again: a new offer.
    view().onStopInteraction.Dispatch();
    ASSERT_TRUE(RunUntil([] { return Scenes::Get().FindComponent<IdleArcade::RvGetDialog>() == nullptr; }));
    view().onInteract.Dispatch();
    ASSERT_TRUE(RunUntilOffered());
    RunFor(1s);
    dialog = Scenes::Get().FindComponent<IdleArcade::RvGetDialog>();
    Advertising::Get().script = {AdOutcome::Watched};
    ASSERT_TRUE(Gestures::Tap(dialog->rvOfferPanel()->btnRV()));
    ASSERT_TRUE(RunUntil([&] { return !view().isActive; }, 3s));
    EXPECT_EQ(balance(), before + 150);
    EXPECT_TRUE(RunUntil([] { return Scenes::Get().FindComponent<IdleArcade::RvGetDialog>() == nullptr; }));
}

TEST_F(MoneySuitcaseTest, SteppingOffClosesTheOfferAndSteppingOnAgainOpensANewOne) {
    RunFor(5.1s);
    ASSERT_TRUE(view().isActive);
    view().onInteract.Dispatch();
    view().onStopInteraction.Dispatch(); // off before the dialog has arrived
    RunFor(1s);
    EXPECT_EQ(Scenes::Get().FindComponent<IdleArcade::RvGetDialog>(), nullptr);

    view().onInteract.Dispatch();
    ASSERT_TRUE(RunUntilOffered());
    view().onStopInteraction.Dispatch();
    ASSERT_TRUE(RunUntil([] { return Scenes::Get().FindComponent<IdleArcade::RvGetDialog>() == nullptr; }));
    view().onInteract.Dispatch();
    EXPECT_TRUE(RunUntilOffered());
}

}

}
