/*
 * Plays a level through stages, wins, failures and restarts, then compares what the analytics
 * services recorded as whole ordered lists of text lines. Stage, tutorial and video events are
 * read from Analytics, and level runs and session events from ProgressionAnalytics. Because whole
 * lists are compared, an extra, missing or reordered event fails a test just as a wrong one does.
 * Settings and platform have to be set before the boot that should see them.
 */
#include "Core/App.h"
#include "KorvaltCore.Game/API/AdsInterfaces.h"
#include "KorvaltCore.Game/LevelSystem/LevelMarkers.h"
#include "KorvaltCore.Game/Views/UI/Windows/OverlayScreens/OverlayScreens.h"
#include "LevelSupport/LevelTest.h"
#include "Services/Analytics.h"

namespace KorvaltCore::Game {

namespace {

/// Puts the level on its first stage before the level is ready.
class FirstStage final : public Component {
    // The stage comes from the component's own object and the level from a parent, so this must
    // sit beside a LevelStageMB somewhere below the Level.
    void Start() override { GetComponentInParent<Level>()->SetStage(sceneObject()->GetComponent<LevelStageMB>()); }
};

CONTENT_TYPE(FirstStage);

class AnalyticsMediatorsTest : public LevelTest {
protected:
    AnalyticsMediatorsTest() : LevelTest({"src/mediators/content"}) {}

    // Only Stage1 carries FirstStage, so the level opens on stage1 and the tests move it to the
    // other two by hand.
    void BootWithStages() {
        Boot(R"("children": [
            { "name": "Stage1", "components": { "LevelStageMB": { "_id": "stage1" }, "FirstStage": {} } },
            { "name": "Stage2", "components": { "LevelStageMB": { "_id": "stage2" } } },
            { "name": "Stage3", "components": { "LevelStageMB": { "_id": "stage3" } } }
        ])");
    }
    ILevelStage* Stage(std::string_view path) const { return Find<LevelStageMB>(path); }
};

using Texts = std::vector<std::string>;

TEST_F(AnalyticsMediatorsTest, EachStageReachedClosesTheOneBeforeAndOpensTheNext) {
    BootWithStages();
    level()->ReachedStage(Stage("Stage2"));
    level()->ReachedStage(Stage("Stage3"));
    EXPECT_EQ(AnalyticsLines<Analytics>(), (Texts{"levelStarted stage1", "levelCompleted", "levelStarted stage2",
                                                  "levelCompleted", "levelStarted stage3"}));
}

TEST_F(AnalyticsMediatorsTest, ALevelWithoutAStageIsNotReportedAsStarted) {
    Boot();
    EXPECT_TRUE(AnalyticsLines<Analytics>().empty());
    // The missing stage leaves a log entry, and exactly one, instead of an analytics line.
    EXPECT_EQ(CountLogged("has no current stage"), 1);
}

TEST_F(AnalyticsMediatorsTest, TutorialAndVideoEventsGoOutAndACompletedStepNamesNoStep) {
    Boot();
    auto* tutorial = Resolve<ITutorialAnalytics>();
    tutorial->TutorialStepStarted("carry");
    tutorial->TutorialStepCompleted("carry");
    Resolve<IRvAnalytics>()->RvSuggested("upgrades");
    EXPECT_EQ(AnalyticsLines<Analytics>(),
              (Texts{"tutorialStepStarted carry", "tutorialStepCompleted", "rvSuggested upgrades"}));
}

TEST_F(AnalyticsMediatorsTest, EveryLevelRunIsOneProgressionRecordUnderItsNumber) {
    Boot();
    // Winning and going on raises the number, so the next run records level2. Failing and
    // restarting keeps it, so level2 starts a second time.
    level()->Win();
    level()->Next();
    ASSERT_TRUE(RunUntilReloaded());
    level()->Fail();
    level()->Restart();
    ASSERT_TRUE(RunUntilReloaded());
    EXPECT_EQ(AnalyticsLines<ProgressionAnalytics>(),
              (Texts{"initialized", "session start", "progression start level1", "progression complete level1",
                     "progression start level2", "progression fail level2", "progression start level2"}));
}

TEST_F(AnalyticsMediatorsTest, TheProgressionAnalyticsLiveOnAnObjectOfTheirOwnForTheAppRunAndTellOfTheSession) {
    Boot();
    // Held as a Ref across the reload below, so that the later check on it tells whether this same
    // object outlived the level's scene.
    const Ref<ProgressionAnalyticsMain> main = Find<ProgressionAnalyticsMain>();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->name(), ProgressionAnalytics::ObjectName);
    EXPECT_TRUE(main->GetComponent<ProgressionAnalyticsSpecialEvents>());
    EXPECT_EQ(main->sceneObject()->scene(), Scenes::Get().persistent());
    EXPECT_TRUE(App::Get<ProgressionAnalytics>().isInitialized());

    level()->Restart();
    ASSERT_TRUE(RunUntilReloaded());
    EXPECT_TRUE(main) << "kept across the load";
    EXPECT_EQ(Scenes::Get().FindComponents<ProgressionAnalyticsMain>(true).size(), 1) << "made once an app run";
    app().onPause.Invoke(true);
    app().onPause.Invoke(false);
    // Unlike the level's own Restart above, which adds only a progression start, this one ends the
    // app run: it yields the session end, and the next Boot initializes anew. The recorded lines
    // span both runs.
    Restart();
    Boot();
    EXPECT_EQ(
        AnalyticsLines<ProgressionAnalytics>(),
        (Texts{"initialized", "session start", "progression start level1", "progression start level1", "session pause",
               "session resume", "session end", "initialized", "session start", "progression start level1"}));
}

TEST_F(AnalyticsMediatorsTest, OffPhonesNoRunnerIsBoundYetTheSceneStillReports) {
    // The platform is changed before Restart, so the app run that follows is a desktop one.
    config.platform = DevicePlatform::Desktop;
    Restart();
    configure = [](GameCoreSettings& settings) {
        settings.ads.enableRewardedVideo.SetRuntimeValue(true);
        settings.ads.enableInterstitial.SetRuntimeValue(true);
        // A timeout of 1 against the 3 s run below leaves ample time for the countdown to end.
        settings.ads.midLevelInterstitialTimeout.SetRuntimeValue(1);
        settings.ads.midLevelRunWithOverlayScreen.SetRuntimeValue(true);
    };
    BootWithStages();
    EXPECT_FALSE(container().TryResolve<IAdsRVRunner>());
    EXPECT_FALSE(container().TryResolve<IAdsInterstitialRunner>());
    level()->Play();
    RunFor(3s); // the mid-level countdown runs out with nothing to show
    EXPECT_FALSE(Scenes::Get().FindComponent<InterstitialOverlayScreen>());
    EXPECT_EQ(AnalyticsLines<Analytics>(), Texts{"levelStarted stage1"});
}

}

}
