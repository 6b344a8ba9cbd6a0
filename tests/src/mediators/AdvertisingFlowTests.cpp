#include "Core/Time.h"
#include "KorvaltCore.Game/Controllers/Ads/AdsController.h"
#include "KorvaltCore.Game/Controllers/Ads/AdsStarters.h"
#include "KorvaltCore.Game/Controllers/Ads/InterstitialTimeRunners.h"
#include "KorvaltCore.Game/Controllers/PauseController.h"
#include "KorvaltCore.Game/Models/AdResultModels.h"
#include "KorvaltCore.Game/RemoteConfig/RemoteConfig.h"
#include "KorvaltCore.Game/Views/UI/Windows/OverlayScreens/OverlayScreens.h"
#include "LevelSupport/LevelTest.h"
#include "Services/Advertising.h"
#include "TestSupport/Gestures.h"
#include "TestSupport/LoopbackServer.h"
#include "UI/Button.h"

namespace KorvaltCore::Game {

namespace {

class AdvertisingFlowTest : public LevelTest {
protected:
    AdvertisingFlowTest() : LevelTest({"src/mediators/content"}) {
        configure = [this](GameCoreSettings& settings) {
            settings.ads.enableBanner.SetRuntimeValue(true);
            settings.ads.enableInterstitial.SetRuntimeValue(true);
            settings.ads.enableRewardedVideo.SetRuntimeValue(true);
            settings.ads.interstitialLevelEndAppearance.SetRuntimeValue(
                GameCoreSettings::Ads::InterstitialLevelEndAppearance::BeforeEndScreen);
            settings.ads.interstitialInterval.SetRuntimeValue(25);
            settings.ads.midLevelInterstitialTimeout.SetRuntimeValue(midLevelTimeout);
            settings.ads.midLevelRunWithOverlayScreen.SetRuntimeValue(withOverlay);
            settings.ads.startViaRemoteConfig.SetRuntimeValue(!remoteAddress.empty());
            settings.remoteConfigs.address = remoteAddress;
        };
    }

    AdsController& ads() const { return *Resolve<AdsController>(); }
    PauseController& pause() const { return *Resolve<PauseController>(); }
    /// The game runs again, at full speed.
    [[nodiscard]] bool RunUntilResumed() {
        return RunUntil([this] { return !pause().paused() && Time::timeScale() == 1; }, 5s);
    }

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
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Advertising::Get().SetRewardedReady(test.outcome.has_value());
        Step(2);
        Advertising::Get().script = {test.outcome.value_or(AdOutcome::Watched)};
        RVResultModel* result = videos.TryRun("test");
        ASSERT_EQ(result != nullptr, test.outcome.has_value());
        if (!result) {
            EXPECT_FALSE(pause().paused());
            continue;
        }
        int earnings = 0;
        bool ended = false;
        result->onEarn.On(this, [&] { ++earnings; });
        result->onClose.On(this, [&] { ended = true; });
        result->onFail.On(this, [&] { ended = true; });
        ASSERT_TRUE(RunUntil([&] { return ended; }, 2s));
        EXPECT_EQ(earnings, test.earned ? 1 : 0);
        EXPECT_EQ(result->isEarn, test.earned);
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
        RunFor(26s);
        Advertising::Get().script = {outcome};
        level()->Fail();
        EXPECT_TRUE(pause().paused());
        EXPECT_TRUE(RunUntilResumed());
        EXPECT_FALSE(Advertising::Get().isShowing());
    }
}

TEST_F(AdvertisingFlowTest, TheMidLevelRunnerShowsBehindItsOverlayAndRecoversFromAShowThatFails) {
    midLevelTimeout = 30;
    withOverlay = true;
    Boot();
    auto& runner = *container().Resolve<MidLevelInterstitialRunner>();
    level()->Play();
    ASSERT_TRUE(runner.isStarted());
    const auto overlay = [] { return Scenes::Get().FindComponent<InterstitialOverlayScreen>(); };

    // A show that fails brings no close: the overlay and the pause must still go.
    Advertising::Get().script = {AdOutcome::ShowFailed};
    ASSERT_TRUE(RunUntil([&] { return runner.isRunningAd(); }, 40s));
    EXPECT_TRUE(overlay() != nullptr);
    ASSERT_TRUE(RunUntil([&] { return !runner.isRunningAd(); }, 5s));
    EXPECT_TRUE(RunUntilResumed());
    EXPECT_TRUE(RunUntil([&] { return overlay() == nullptr; }, 3s));

    // The overlay has announced a show that then cannot be given: the runner asks again shortly.
    ASSERT_TRUE(RunUntil([&] { return runner.isRunningAd(); }, 40s));
    Advertising::Get().interstitialReady = false;
    ASSERT_TRUE(RunUntil([&] { return !runner.isRunningAd(); }, 3s));
    EXPECT_LE(runner.countdown(), InterstitialTimeRunner::RetrySeconds);
    EXPECT_TRUE(RunUntilResumed());
    EXPECT_TRUE(overlay() == nullptr);
    Advertising::Get().interstitialReady = true;

    // A show the player closes by pointer. A preload that fails in the background meanwhile leaves it be.
    ASSERT_TRUE(RunUntil([&] { return Advertising::Get().dismissButton() != nullptr; }, 40s));
    Advertising::Get().FailInterstitialLoad();
    const float failedAt = Time::unscaledTime();
    ASSERT_TRUE(RunUntil([&] { return Time::unscaledTime() - failedAt > 1; }, 3s));
    EXPECT_TRUE(runner.isRunningAd());
    EXPECT_TRUE(overlay() != nullptr);
    EXPECT_TRUE(pause().paused());
    ASSERT_TRUE(Gestures::Tap(Advertising::Get().dismissButton()));
    ASSERT_TRUE(RunUntil([&] { return !runner.isRunningAd(); }, 5s));
    EXPECT_FLOAT_EQ(runner.countdown(), 30);
    EXPECT_TRUE(RunUntilResumed());
}

TEST_F(AdvertisingFlowTest, AdvertisingStartsOnceWithTheProjectAndRequestsTheBanner) {
    Boot();
    EXPECT_EQ(CountLogged("Ads started!"), 1);
    EXPECT_TRUE(RunUntil([] { return Advertising::Get().isBannerShown(); }, 1s));
    ExpectError("You should call AdStarter.Start once.");
    ads().adsStarterController()->Start();
    EXPECT_EQ(CountLogged("Ads started!"), 1);
}

TEST_F(AdvertisingFlowTest, AdvertisingStartsWhenTheServerSaysSoOrAtTheFourthCachedYes) {
    LoopbackServer server;
    server.SetReply({200, R"({"showAds": true})"});
    remoteAddress = server.Address("/config");
    Boot();
    ASSERT_TRUE(RunUntilOutside([&] { return CountLogged("Ads started!") == 1; }));
    EXPECT_EQ(server.requestCount(), 1);

    // From now on the server is gone, and only the cache says yes.
    server.SetReply({500, ""});
    const int before = CountLogged("showAdsRC: True");
    Restart();
    Boot();
    auto* starter = ads().adsStarterController();
    ASSERT_TRUE(RunUntilOutside([&] { return CountLogged("showAdsRC: True") == before + 1; }));
    EXPECT_FALSE(starter->isStarted());
    for (int update = 2; update <= 4; ++update) {
        Resolve<ShowAdsRC>()->Fetch();
        ASSERT_TRUE(RunUntilOutside([&] { return CountLogged("showAdsRC: True") == before + update; }));
        EXPECT_EQ(starter->isStarted(), update == 4);
    }
}

}

}
