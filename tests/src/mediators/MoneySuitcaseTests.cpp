/*
 * Runs a suitcase that appears on a timer, opens a rewarded video offer when stepped on, and pays
 * soft currency once the video has been watched. The tests stand in for the character by
 * dispatching the view's interact and stop signals, and for the ad network by scripting an outcome
 * before tapping the watch button. They then follow the dialog, the suitcase's active state, the
 * balance and the flying icons. The fixture boots the level in its constructor, so a test body
 * starts with the level running and the suitcase still to appear.
 */
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "KorvaltCore.Game/Presenters/FlyingBunchIconsAnimationPresenter.h"
#include "KorvaltCore.Game/Presenters/SoftCurrencyPresenter.h"
#include "KorvaltCore.Game/RuntimeProperties/RuntimeProperty.h"
#include "KorvaltCore.Game/Views/UI/Containers.h"
#include "KorvaltCore.Game/Views/UI/FlyingBunchIconsAnimationArea.h"
#include "KorvaltCore.Game/Views/UI/SoftCurrencyDisplay.h"
#include "KorvaltCore.IdleArcade/LevelItems/MoneySuitcase/MoneySuitcase.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "LevelSupport/LevelTest.h"
#include "Services/Advertising.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::Game {

namespace {

using IdleArcade::MoneySuitcaseController;
using IdleArcade::MoneySuitcaseView;

class MoneySuitcaseTest : public LevelTest {
protected:
    // Settings and reward content are put in place before Boot, which loads the level that uses
    // them. A test that sets configure in its own body would be too late for this boot.
    MoneySuitcaseTest() : LevelTest({"src/mediators/content"}) {
        configure = [](GameCoreSettings& settings) { settings.ads.enableRewardedVideo.SetRuntimeValue(true); };
        // The start value of 150 is what the tests expect as the reward, both in the offer's text
        // and on the balance.
        WriteContent("SuitcaseReward", R"({ "type": "UpgradePropertyDataConfig", "id": "suitcase",
            "valueConfig": { "start": 150, "step": 50 } })");
        Boot(R"("children": [{
            "name": "Suitcase",
            "components": {
                "ObjectContext": {},
                "MoneySuitcaseInstaller": {
                    "_appearRate": 5, "_rewardAmountUpgradeConfig": "SuitcaseReward"
                }
            },
            "children": [{
                "name": "Case",
                "components": { "MoneySuitcaseView": { "_top": "@Suitcase/Case/Top", "_openAngles": [-70, 0, 0] } },
                "children": [{ "name": "Top" }]
            }]
        }])");
    }

    // Looked up afresh on each call and dereferenced at once, so the object has to exist. The
    // tests also call it while the suitcase is not active.
    MoneySuitcaseView& view() const { return *Find<MoneySuitcaseView>("Suitcase/Case"); }
    double balance() const { return Resolve<PlayerSoftCurrencyCollectModel>()->total(); }
    // True as soon as a dialog exists, which is before it has finished opening; tapping its
    // buttons takes a further wait.
    [[nodiscard]] bool RunUntilOffered() {
        return RunUntil([] { return Scenes::Get().FindComponent<IdleArcade::RvGetDialog>() != nullptr; });
    }
    /// Steps onto the shown suitcase and waits until its offer has sprung open; null if none comes.
    IdleArcade::RvGetDialog* StepOnForTheOffer() {
        view().onInteract.Dispatch();
        if (!RunUntilOffered()) {
            return nullptr;
        }
        RunFor(1s);
        // Searched for again after the wait, so a dialog that closed in that second comes back as
        // null and not as an old pointer.
        return Scenes::Get().FindComponent<IdleArcade::RvGetDialog>();
    }
};

TEST_F(MoneySuitcaseTest, ItComesBackOutsideTheTutorialAndPaysOnlyForAWatchedVideo) {
    auto* tutorial = Resolve<IsTutorialActiveRuntimeProperty>();
    tutorial->On(this);
    // Longer than the appear rate of 5, so it is the tutorial that holds the suitcase back and not
    // a timer still running.
    RunFor(8s);
    EXPECT_FALSE(view().isActive);
    tutorial->Off(this);
    // Just past the appear rate of 5, now that the tutorial is off.
    RunFor(5.1s);
    ASSERT_TRUE(view().isActive);

    const double before = balance();
    auto* dialog = StepOnForTheOffer();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->rvOfferPanel()->txtRVBottom()->text(),
              IdleArcade::IdleArcadeSettings::def()->softCurrencyIconCodeText + "+150");

    // The outcome has to be scripted before the tap that starts the video.
    Advertising::Get().script = {AdOutcome::Skipped};
    ASSERT_TRUE(Gestures::Tap(dialog->rvOfferPanel()->btnRV()));
    RunFor(1s);
    EXPECT_EQ(CountLogged("Placeholder video for MoneySuitcase is open"), 1)
        << "the video runs under the suitcase's name";
    EXPECT_EQ(balance(), before);
    EXPECT_TRUE(view().isActive);
    EXPECT_FALSE(dialog->rvOfferPanel()->btnRV()->interactable) << "one video an offer";

    // Off and on again: a new offer.
    view().onStopInteraction.Dispatch();
    ASSERT_TRUE(RunUntil([] { return Scenes::Get().FindComponent<IdleArcade::RvGetDialog>() == nullptr; }));
    // The first dialog is gone by now, so the pointer must be replaced before its panel is used
    // again.
    dialog = StepOnForTheOffer();
    ASSERT_TRUE(dialog);
    Advertising::Get().script = {AdOutcome::Watched};
    ASSERT_TRUE(Gestures::Tap(dialog->rvOfferPanel()->btnRV()));
    // The suitcase leaving is the sign that the video was accepted; the balance is compared only
    // after that.
    ASSERT_TRUE(RunUntil([&] { return !view().isActive; }, 3s));
    EXPECT_EQ(balance(), before + 150);
    EXPECT_TRUE(RunUntil([] { return Scenes::Get().FindComponent<IdleArcade::RvGetDialog>() == nullptr; }));
}

TEST_F(MoneySuitcaseTest, ItsMoneyFliesToTheBalanceAsABunchThatBumpsItOnEveryArrival) {
    // The balance display is created before the offer, and the next check makes sure the presenter
    // has taken it as its display, since its scale is what shows the arrivals below.
    auto* display = container().Instantiate(Resources::Load<SoftCurrencyDisplay>("Templates/UI/Balance"),
                                            Find<MainCanvas>()->transform());
    ASSERT_EQ(Resolve<SoftCurrencyPresenter>()->collectedDisplay(), display);
    const Transform* area = Resolve<FlyingBunchIconsAnimationPresenter>()->GetArea("Default")->transform();
    // Children the area holds at rest. Flying icons are counted as whatever comes on top of them,
    // and the flight is over when the count is back here.
    const int idle = area->childCount();
    RunFor(5.1s);
    const auto* offer = StepOnForTheOffer();
    ASSERT_TRUE(offer);
    Advertising::Get().script = {AdOutcome::Watched};
    ASSERT_TRUE(Gestures::Tap(offer->rvOfferPanel()->btnRV()));
    ASSERT_TRUE(RunUntil([&] { return !view().isActive; }, 3s));
    EXPECT_EQ(area->childCount() - idle, MoneySuitcaseController::FlyingIcons);

    // Starts at the resting scale and keeps the peak seen while the icons land. A bump has passed
    // again by the time the last icon is gone, so reading the scale at the end could miss it.
    float largest = 1;
    ASSERT_TRUE(RunUntil(
        [&] {
            largest = std::max(largest, display->transform()->localScale().x);
            return area->childCount() == idle;
        },
        3s));
    EXPECT_GT(largest, 1.2f) << "the arrivals bump the balance";
}

TEST_F(MoneySuitcaseTest, SteppingOffClosesTheOfferAndSteppingOnAgainOpensANewOne) {
    RunFor(5.1s);
    ASSERT_TRUE(view().isActive);
    view().onInteract.Dispatch();
    view().onStopInteraction.Dispatch(); // off before the dialog has arrived
    // Time enough for a dialog that was already on its way to show up, if stepping off had not
    // called it off.
    RunFor(1s);
    EXPECT_EQ(Scenes::Get().FindComponent<IdleArcade::RvGetDialog>(), nullptr);

    view().onInteract.Dispatch();
    ASSERT_TRUE(RunUntilOffered());
    // This time the dialog is already there, so stepping off has to close an open offer and not
    // just a pending one.
    view().onStopInteraction.Dispatch();
    ASSERT_TRUE(RunUntil([] { return Scenes::Get().FindComponent<IdleArcade::RvGetDialog>() == nullptr; }));
    view().onInteract.Dispatch();
    EXPECT_TRUE(RunUntilOffered());
}

TEST_F(MoneySuitcaseTest, NoThanksClosesTheOfferAndLeavesTheSuitcaseForAnotherTry) {
    RunFor(5.1s);
    ASSERT_TRUE(view().isActive);
    const double before = balance();
    const auto* offer = StepOnForTheOffer();
    ASSERT_TRUE(offer);
    ASSERT_TRUE(Gestures::Tap(offer->rvOfferPanel()->btnNoThanks()));
    EXPECT_TRUE(RunUntil([] { return Scenes::Get().FindComponent<IdleArcade::RvGetDialog>() == nullptr; }, 2s))
        << "no thanks closes the offer";
    EXPECT_TRUE(view().isActive);
    EXPECT_EQ(balance(), before);

    // Still standing on it, stepping off and on again offers anew.
    view().onStopInteraction.Dispatch();
    view().onInteract.Dispatch();
    EXPECT_TRUE(RunUntilOffered());
}

}

}
