/*
 * Plays whole advertising flows in a booted game: rewarded videos, interstitials at a level's end,
 * in mid-level and after idle time, the banner, and the start of advertising itself. The
 * Advertising service is scripted with outcomes, or its buttons are tapped, and the checks then
 * look at pause state, time scale, runner countdowns and log lines. Settings come from the
 * fixture's fields, so a test changes those before Boot. Much of it concerns recovery: whatever
 * ends a show, the game must run again.
 */
#include "Core/Time.h"
#include "KorvaltCore.Game/Controllers/Ads/AdsController.h"
#include "KorvaltCore.Game/Controllers/Ads/AdsStarters.h"
#include "KorvaltCore.Game/Controllers/Ads/InterstitialTimeRunners.h"
#include "KorvaltCore.Game/Controllers/PauseController.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Models/AdResultModels.h"
#include "KorvaltCore.Game/RemoteConfig/RemoteConfig.h"
#include "KorvaltCore.Game/Views/UI/Windows/OverlayScreens/OverlayScreens.h"
#include "LevelSupport/LevelTest.h"
#include "Rendering/Screen.h"
#include "Services/Advertising.h"
#include "TestSupport/Gestures.h"
#include "TestSupport/LoopbackServer.h"
#include "Tweening/Tween.h"
#include "UI/Button.h"

namespace KorvaltCore::Game {

namespace {

class AdvertisingFlowTest : public LevelTest {
protected:
    AdvertisingFlowTest() : LevelTest({"src/mediators/content"}) {
        // Stored here and run later, so it reads the fields as they are at that time. A value
        // assigned after Boot would reach the settings only when they are configured again.
        configure = [this](GameCoreSettings& settings) {
            settings.ads.enableBanner.SetRuntimeValue(true);
            settings.ads.enableInterstitial.SetRuntimeValue(true);
            settings.ads.enableRewardedVideo.SetRuntimeValue(true);
            settings.ads.interstitialLevelEndAppearance.SetRuntimeValue(
                GameCoreSettings::Ads::InterstitialLevelEndAppearance::BeforeEndScreen);
            // Level-end checks below run for 26 seconds to get past this interval.
            settings.ads.interstitialInterval.SetRuntimeValue(25);
            settings.ads.bannerStartsFromLevel.SetRuntimeValue(bannerFromLevel);
            settings.ads.noTouchInterstitialTimeout.SetRuntimeValue(noTouchTimeout);
            settings.ads.placementNames.interstitialNoTouch = "noTouch";
            settings.ads.midLevelInterstitialTimeout.SetRuntimeValue(midLevelTimeout);
            settings.ads.midLevelRunWithOverlayScreen.SetRuntimeValue(withOverlay);
            // A non-empty address alone switches the start over to the remote config.
            settings.ads.startViaRemoteConfig.SetRuntimeValue(!remoteAddress.empty());
            settings.remoteConfigs.address = remoteAddress;
        };
    }

    AdsController& ads() const { return *Resolve<AdsController>(); }
    PauseController& pause() const { return *Resolve<PauseController>(); }
    /// The game runs again, at full speed.
    [[nodiscard]] bool RunUntilResumed() {
        // Both parts are needed: the pause being lifted and the time scale being back at 1 are
        // checked separately, so a game left slow or frozen does not pass.
        return RunUntil([this] { return !pause().paused() && Time::timeScale() == 1; }, 5s);
    }

    int bannerFromLevel = 1;
    int noTouchTimeout = 0;
    int midLevelTimeout = 0;
    bool withOverlay = false;
    std::string remoteAddress;
};

TEST_F(AdvertisingFlowTest, AVideoPaysExactlyWhenWatchedAndTheGameAlwaysResumes) {
    struct Case {
        const char* name;
        std::optional<AdOutcome> outcome; // none: no video to show
        bool earned;
    };
    const std::vector<Case> cases{
        {"watched", AdOutcome::Watched, true},
        {"skipped", AdOutcome::Skipped, false},
        {"show failed", AdOutcome::ShowFailed, false},
        {"unavailable", std::nullopt, false},
        {"closed at once", AdOutcome::ClosedAtOnce, false},
    };
    Boot();
    ASSERT_TRUE(ads().adsStarterController()->isStarted());
    IAdsRVRunner& videos = *ads().rvRunner();
    // The cases share one booted game, so each has to leave it resumed for the next.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Advertising::Get().SetRewardedReady(test.outcome.has_value());
        Step(2);
        // In the case without a video the fallback outcome is just a filler, as TryRun returns
        // null there.
        Advertising::Get().script = {test.outcome.value_or(AdOutcome::Watched)};
        RVResultModel* result = videos.TryRun("test");
        ASSERT_EQ(result != nullptr, test.outcome.has_value());
        // No result means that no show began, so nothing may have paused the game.
        if (!result) {
            EXPECT_FALSE(pause().paused());
            continue;
        }
        int earnings = 0;
        bool ended = false;
        // Earning is counted apart from the ending, because a show that closes need not have paid.
        // A failed show may end through onFail, so either signal finishes the wait.
        result->onEarn.On(this, [&] { ++earnings; });
        result->onClose.On(this, [&] { ended = true; });
        result->onFail.On(this, [&] { ended = true; });
        ASSERT_TRUE(RunUntil([&] { return ended; }, 2s));
        EXPECT_EQ(earnings, test.earned ? 1 : 0);
        EXPECT_EQ(result->isEarn, test.earned);
        // Without a reward the amount is -1 and not 0.
        EXPECT_EQ(result->earnAmount, test.earned ? 1 : -1);
        EXPECT_TRUE(RunUntilResumed()) << pause().paused() << " " << Time::timeScale();
    }
}

TEST_F(AdvertisingFlowTest, ALevelEndInterstitialWaitsForTheIntervalPausesAndResumesOnCloseOrFailure) {
    Boot();
    level()->Win(); // too early: the first interval runs from the app's start
    EXPECT_EQ(CountLogged("Isn't the time to run interstitial."), 1);
    EXPECT_FALSE(Advertising::Get().isShowing());

    for (const AdOutcome outcome : {AdOutcome::Watched, AdOutcome::ShowFailed}) {
        level()->Restart();
        ASSERT_TRUE(RunUntilReloaded());
        // One second more than the interval of 25, so that this time the level's end may show an
        // interstitial.
        RunFor(26s);
        Advertising::Get().script = {outcome};
        level()->Fail();
        // The pause is in force as soon as the level has failed, with no frame stepped in between.
        EXPECT_TRUE(pause().paused());
        EXPECT_TRUE(RunUntilResumed());
        EXPECT_FALSE(Advertising::Get().isShowing());
    }

    // A load that fails in the background ends the advertising pause as well, though the show goes on.
    level()->Restart();
    ASSERT_TRUE(RunUntilReloaded());
    RunFor(26s);
    level()->Fail();
    // No outcome was scripted for this show, so it stays up until its dismiss button is tapped.
    ASSERT_TRUE(RunUntil([] { return Advertising::Get().dismissButton() != nullptr; }, 2s));
    Advertising::Get().FailInterstitialLoad();
    // The game resumes while the advert is still on the screen, so the pause alone does not tell
    // whether a show is running.
    EXPECT_TRUE(RunUntilResumed());
    EXPECT_TRUE(Advertising::Get().isShowing());
    ASSERT_TRUE(Gestures::Tap(Advertising::Get().dismissButton()));
    EXPECT_TRUE(RunUntil([] { return !Advertising::Get().isShowing(); }, 2s));
}

TEST_F(AdvertisingFlowTest, TheMidLevelRunnerShowsBehindItsOverlayAndRecoversFromAShowThatFails) {
    midLevelTimeout = 30;
    withOverlay = true;
    Boot();
    auto& runner = *container().Resolve<MidLevelInterstitialRunner>();
    level()->Play();
    ASSERT_TRUE(runner.isStarted());
    // Looked up anew on each call, because overlays come and go during the test.
    const auto overlay = [] { return Scenes::Get().FindComponent<InterstitialOverlayScreen>(); };

    // A show that fails brings no close: the overlay and the pause must still go.
    Advertising::Get().script = {AdOutcome::ShowFailed};
    // The limit of 40 seconds leaves room for the 30-second countdown.
    ASSERT_TRUE(RunUntil([&] { return runner.isRunningAd(); }, 40s));
    EXPECT_TRUE(overlay() != nullptr);
    EXPECT_TRUE(Tween::IsTweening(level()->sceneObject())) << "the announcement's wait belongs to the level";
    ASSERT_TRUE(RunUntil([&] { return !runner.isRunningAd(); }, 5s));
    EXPECT_TRUE(RunUntilResumed());
    EXPECT_TRUE(RunUntil([&] { return overlay() == nullptr; }, 3s));

    // The overlay has announced a show that then cannot be given: the runner asks again shortly.
    ASSERT_TRUE(RunUntil([&] { return runner.isRunningAd(); }, 40s));
    // Readiness is withdrawn after the runner has begun its announcement, so the failure comes at
    // the moment of showing.
    Advertising::Get().interstitialReady = false;
    ASSERT_TRUE(RunUntil([&] { return !runner.isRunningAd(); }, 3s));
    // A failed attempt leaves only the short retry delay, not the full 30 seconds.
    EXPECT_LE(runner.countdown(), InterstitialTimeRunner::RetrySeconds);
    EXPECT_TRUE(RunUntilResumed());
    EXPECT_TRUE(overlay() == nullptr);
    Advertising::Get().interstitialReady = true;

    // A show the player closes by pointer. A preload that fails in the background meanwhile leaves it be.
    ASSERT_TRUE(RunUntil([&] { return Advertising::Get().dismissButton() != nullptr; }, 40s));
    Advertising::Get().FailInterstitialLoad();
    // Measured in unscaled time, since the game is paused here and its own clock cannot be relied
    // on to advance.
    const float failedAt = Time::unscaledTime();
    ASSERT_TRUE(RunUntil([&] { return Time::unscaledTime() - failedAt > 1; }, 3s));
    EXPECT_TRUE(runner.isRunningAd());
    EXPECT_TRUE(overlay() != nullptr);
    EXPECT_TRUE(pause().paused());
    ASSERT_TRUE(Gestures::Tap(Advertising::Get().dismissButton()));
    ASSERT_TRUE(RunUntil([&] { return !runner.isRunningAd(); }, 5s));
    // A show that was closed properly starts the countdown again from the full timeout.
    EXPECT_FLOAT_EQ(runner.countdown(), 30);
    EXPECT_TRUE(RunUntilResumed());
}

TEST_F(AdvertisingFlowTest, TheNoTouchRunnerShowsAfterItsTimeoutUntouchedWithNoWindowAndStopsWhenTheLevelIsPlayed) {
    noTouchTimeout = 10;
    Boot();
    auto& runner = *container().Resolve<NoTouchInterstitialRunner>();
    ASSERT_TRUE(runner.isStarted());
    const auto shows = [this] { return CountLogged("Placeholder interstitial for noTouch is open"); };

    // A press restarts the countdown from the full timeout.
    RunFor(8s);
    // The tap comes with about 2 of the 10 seconds left. After 8 more seconds 2 remain again,
    // whereas without the restart a show would have been due.
    Gestures::TapAt({270, 480});
    RunFor(8s);
    EXPECT_EQ(shows(), 0);
    EXPECT_NEAR(runner.countdown(), 2, 0.1);

    // Neither a paused game nor a window on the screen lets it run down.
    float before = runner.countdown();
    pause().Pause(this);
    RunFor(3s);
    EXPECT_FLOAT_EQ(runner.countdown(), before);
    pause().Resume(this);
    ASSERT_TRUE(RunUntilResumed());
    // The window is simulated by its signals alone, with no window object behind them. The
    // countdown is held from ShowStart until the matching HideComplete.
    hub().Get<KCSgnl::IUIWindowSignals::ShowStart>().Dispatch(nullptr);
    before = runner.countdown();
    RunFor(5s);
    EXPECT_FLOAT_EQ(runner.countdown(), before);
    EXPECT_EQ(shows(), 0);
    // Set before the countdown is released, so that the first permitted request finds nothing
    // loaded.
    Advertising::Get().interstitialReady = false;
    hub().Get<KCSgnl::IUIWindowSignals::HideComplete>().Dispatch(nullptr);

    // It runs out before the first interval has passed, so it waits for that; with nothing loaded then, it asks again
    // a second later, and then shows.
    ASSERT_TRUE(RunUntil([this] { return CountLogged("Is not loaded") == 1; }, 8s));
    // Leaving out the paused stretch, about 8 + 8 + 5 seconds have been played and 2 are left on
    // the countdown. It thus runs out near 23, short of the 25-second interval, and the runner is
    // turned down at least once.
    EXPECT_GE(CountLogged("Not enough time has passed between interstitials"), 1);
    EXPECT_GT(Time::time(), 25);
    EXPECT_NEAR(runner.countdown(), InterstitialTimeRunner::RetrySeconds, 0.05);
    RunFor(0.5s);
    EXPECT_EQ(CountLogged("Is not loaded"), 1) << "not before the second is up";
    Advertising::Get().interstitialReady = true;
    // Closed with no touch, so that only the runner's own handling of the close starts the countdown again.
    Advertising::Get().script.push_back(AdOutcome::Skipped);
    // Half of the retry delay has passed already, so the show has to open within the next second.
    ASSERT_TRUE(RunUntil([&] { return shows() == 1; }, 1s));
    EXPECT_TRUE(runner.isRunningAd());
    ASSERT_TRUE(RunUntil([&] { return !runner.isRunningAd(); }, 5s));
    // Back at 10, the full timeout, and not at the retry delay.
    EXPECT_NEAR(runner.countdown(), 10, 0.05);
    EXPECT_TRUE(RunUntilResumed());

    // Played, the level has touches of its own: the countdown ends.
    level()->Play();
    EXPECT_FALSE(runner.isStarted());
    // Four times the timeout and longer than the interval, so a runner that was still counting
    // would have shown again.
    RunFor(40s);
    EXPECT_EQ(shows(), 1);
}

TEST_F(AdvertisingFlowTest, TheBannerKeepsAPhoneBannersShapeInAnyWindow) {
    struct Case {
        Vector2Int size;
        float height;
    };
    // A phone banner is 150 units of the interface's 1080x1920 layout: phones keep its width, wide windows its height.
    const std::vector<Case> cases{
        {{1200, 700}, 150 * 700 / 1920.0f},   {{960, 540}, 150 * 540 / 1920.0f}, {{540, 960}, 75}, {{1080, 2400}, 150},
        {{1920, 1080}, 150 * 1080 / 1920.0f},
    };
    // The first size is set before Boot, so the banner is created in a wide window; the later
    // sizes reshape a banner that already exists.
    Screen::Resize(cases.front().size);
    Boot();
    ASSERT_TRUE(RunUntil([] { return Advertising::Get().bannerFace() != nullptr; }, 2s));
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", test.size.x, test.size.y));
        Screen::Resize(test.size);
        Step(2); // the interface takes its new scale
        const Rect face = Advertising::Get().bannerFace()->screenRect();
        EXPECT_NEAR(face.size.y, test.height, 0.5f);
        EXPECT_LE(face.size.y, 0.1f * static_cast<float>(test.size.y));
        EXPECT_FLOAT_EQ(face.min().y, 0);
        EXPECT_NEAR(face.size.x, static_cast<float>(test.size.x), 0.5f);
        // The inset reported by Screen equals the banner's height, which lets the interface keep
        // clear of it.
        EXPECT_NEAR(Screen::bottomInset(), test.height, 0.5f);
    }
}

TEST_F(AdvertisingFlowTest, ClicksOnTheBannerAndOnAnInterstitialReachTheirRunners) {
    Boot();
    ASSERT_TRUE(RunUntil([] { return Advertising::Get().bannerFace() != nullptr; }, 2s));
    int bannerClicks = 0;
    ads().bannerRunner()->onClick.On(this, [&] { ++bannerClicks; });
    ASSERT_TRUE(Gestures::Tap(Advertising::Get().bannerFace()));
    EXPECT_EQ(bannerClicks, 1);

    IAdsInterstitialRunner& interstitials = *ads().interstitialRunner();
    int runnerClicks = 0;
    int modelClicks = 0;
    interstitials.onClick.On(this, [&] { ++runnerClicks; });
    // Requested right after Boot and still granted: the interval that holds back a level-end show
    // does not stop a direct TryRun.
    InterstitialResultModel* result = interstitials.TryRun("test");
    ASSERT_TRUE(result);
    // The click is reported twice, by the runner for its shows in general and by the result for
    // this one show.
    result->onInterstitialClick.On(this, [&] { ++modelClicks; });
    ASSERT_TRUE(RunUntil([] { return Advertising::Get().showFace() != nullptr; }, 2s));
    ASSERT_TRUE(Gestures::Tap(Advertising::Get().showFace()));
    EXPECT_EQ(runnerClicks, 1);
    EXPECT_EQ(modelClicks, 1);
    EXPECT_TRUE(Advertising::Get().isShowing()) << "a click leaves the advert up";
    ASSERT_TRUE(Gestures::Tap(Advertising::Get().dismissButton()));
    ASSERT_TRUE(RunUntil([] { return !Advertising::Get().isShowing(); }, 2s));
    // Counted again after the tap on the dismiss button, which must not be taken for a click on
    // the advert.
    EXPECT_EQ(runnerClicks, 1) << "closing is no click";
    EXPECT_EQ(bannerClicks, 1);
}

TEST_F(AdvertisingFlowTest, TheBannerIsJudgedByTheSavedLevelAlsoWhenAdvertisingStartedFirst) {
    bannerFromLevel = 3;
    for (const int saved : {1, 2}) {
        SCOPED_TRACE(saved);
        // Saved before the restart, so the new run finds the value when advertising starts.
        LevelNumSaveProperty().SetValue(saved);
        Restart();
        Boot();
        // The level to be played is one above the saved number: 1 leads to level 2, below the
        // limit of 3, and 2 leads to level 3, which gets the banner.
        const bool wanted = saved + 1 >= bannerFromLevel;
        // When no banner is wanted, the full second passes and RunUntil returns false, which is
        // the expected value.
        EXPECT_EQ(RunUntil([] { return Advertising::Get().isBannerShown(); }, 1s), wanted);

        // A controller made once advertising has started initialises at once.
        Advertising::Get().DestroyBanner();
        ASSERT_TRUE(ads().adsStarterController()->isStarted());
        const std::shared_ptr<AdsController> late = container().Create<AdsController>();
        EXPECT_EQ(RunUntil([] { return Advertising::Get().isBannerShown(); }, 1s), wanted);
        late->Dispose();
    }
}

TEST_F(AdvertisingFlowTest, AdvertisingStartsOnceWithTheProjectAndRequestsTheBanner) {
    Boot();
    EXPECT_EQ(CountLogged("Ads started!"), 1);
    EXPECT_TRUE(RunUntil([] { return Advertising::Get().isBannerShown(); }, 1s));
    ExpectError("You should call AdStarter.Start once.");
    // The second call is refused with an error, and the log still holds a single start.
    ads().adsStarterController()->Start();
    EXPECT_EQ(CountLogged("Ads started!"), 1);
}

TEST_F(AdvertisingFlowTest, AdvertisingStartsWhenTheServerSaysSoOrAtTheFourthCachedYes) {
    LoopbackServer server;
    server.SetReply({200, R"({"showAds": true})"});
    // Has to be set before Boot, because the settings are filled from it there.
    remoteAddress = server.Address("/config");
    Boot();
    // The reply comes over a real loopback connection, hence the wait for something outside the
    // game.
    ASSERT_TRUE(RunUntilOutside([&] { return CountLogged("Ads started!") == 1; }));
    EXPECT_EQ(server.requestCount(), 1);

    // From now on the server is gone, and only the cache says yes.
    server.SetReply({500, ""});
    // Counted beforehand because log lines from the first run are still included after the
    // restart.
    const int before = CountLogged("showAdsRC: True");
    Restart();
    Boot();
    auto* starter = ads().adsStarterController();
    ASSERT_TRUE(RunUntilOutside([&] { return CountLogged("showAdsRC: True") == before + 1; }));
    // One yes from the cache, reported during the boot, is not enough to start advertising.
    EXPECT_FALSE(starter->isStarted());
    // The boot accounted for the first cached yes, so the loop begins at the second. After updates
    // 2 and 3 advertising must still be off, and at 4 it starts.
    for (int update = 2; update <= 4; ++update) {
        Resolve<ShowAdsRC>()->Fetch();
        ASSERT_TRUE(RunUntilOutside([&] { return CountLogged("showAdsRC: True") == before + update; }));
        EXPECT_EQ(starter->isStarted(), update == 4);
    }
}

}

}
