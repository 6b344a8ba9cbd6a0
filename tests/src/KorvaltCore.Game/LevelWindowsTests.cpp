/*
 * Runs the bonus-level, booster, level-fail and revive windows against a booted game whose
 * rewarded videos are scripted. The fixture writes its content and settings in its constructor, a
 * test may then adjust fields or wrap `configure`, and `StartAt` saves a level number, restarts
 * and boots with them. From there a test taps a button, lets game time pass with `RunFor` or
 * `RunUntil`, ends the video with `Close`, and checks windows, signals and the saved level. A
 * level change reloads the scene, so controllers, video runner and window pointers have to be
 * fetched again afterwards.
 */
#include "KorvaltCore.Game/API/AdsInterfaces.h"
#include "KorvaltCore.Game/API/UISfxPlayers.h"
#include "KorvaltCore.Game/Controllers/BonusLevelsController.h"
#include "KorvaltCore.Game/Controllers/BoostersController.h"
#include "KorvaltCore.Game/Controllers/LevelEndWindowController.h"
#include "KorvaltCore.Game/Controllers/ReviveController.h"
#include "KorvaltCore.Game/Models/AdResultModels.h"
#include "KorvaltCore.Game/Models/BonusLevelsModel.h"
#include "KorvaltCore.Game/Views/UI/Containers.h"
#include "KorvaltCore.Game/Views/UI/Controls/BonusLevelRunButton.h"
#include "KorvaltCore.Game/Views/UI/Controls/BoosterButtons.h"
#include "KorvaltCore.Game/Views/UI/LevelDisplays.h"
#include "KorvaltCore.Game/Views/UI/RVOfferPanel.h"
#include "KorvaltCore.Game/Views/UI/Windows/BonusLevelWindows.h"
#include "KorvaltCore.Game/Views/UI/Windows/LevelEndWindows.h"
#include "KorvaltCore.Game/Views/UI/Windows/ReviveWindow.h"
#include "KorvaltCore.Plugins/EventCatchers/EventCatcher.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "LevelSupport/LevelTest.h"
#include "LevelSupport/ScriptedRvRunner.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::Game {
namespace {

// Stands in for a real booster: its id matches the `Boosters/Speed` config, it reports itself
// available, and running it does nothing, as the tests here look at the stock of boosters and not
// at their effect.
class SpeedRunner final : public Implements<Service, IBoosterRunner> {
public:
    const std::string& id() const override { return _id; }
    TheSignalBool& onActivityChange() override { return _onActivityChange; }
    bool IsAvailable() const override { return true; }
    void Run(const BoosterDataConfig&) override {}

private:
    std::string _id = "Speed";
    TheSignalBool _onActivityChange;
};

/// Counts the fail sounds that a screen asks for.
class FailSound final : public Implements<Service, ILevelFailUISfxPlay> {
public:
    void Play() override { ++plays; }

    int plays = 0;
};

// Bound through the level's own content, so the fixture level and both bonus levels list it among
// their components. A level without it would leave `videos()` with no scripted runner to resolve.
class VideoInstaller final : public Installer {
    void InstallBindings() override {
        BindDefault<ScriptedRvRunner>(container);
        BindDefault<SpeedRunner>(container);
        BindDefault<FailSound>(container);
    }
};

// Lets the level JSON name this installer under "components".
CONTENT_TYPE(VideoInstaller);

// Shared set-up for the window tests. Two bonus levels start from level 2 and come every
// `interval` levels, and one booster, Speed, starts at 0 and earns 2 per video.
class LevelWindowsTest : public LevelTest {
protected:
    LevelWindowsTest() {
        WriteContent("BonusLevels", R"({"type": "SimpleStoryLevelsCollection", "_levelsRef": ["BonusA", "BonusB"]})");
        // Doubled braces are `fmt` escapes for single ones, and the lone `{}` takes the name: the
        // first pass writes "_levelName": "BonusA". The tests recognise a bonus level by that
        // name.
        for (const char* name : {"BonusA", "BonusB"}) {
            WriteContent(name, fmt::format(R"({{"template": "EmptyLevel", "components": {{
                "Level": {{"_storyLevel": false, "_levelName": "{}"}}, "VideoInstaller": {{}}}}}})",
                                           name));
        }
        WriteContent("Boosters/Speed", R"({"type": "BoosterDataConfig", "id": "Speed", "label": "Sprint",
            "description": "Run faster for a while.", "earnAmount": 2, "startAmount": 0})");
        // Reads `interval` and `playThroughRV` through `this` when the settings are built, not
        // here. A test can therefore still change them after construction, provided it does so
        // before `StartAt`.
        configure = [this](GameCoreSettings& settings) {
            settings.bonusLevels.enable = BoolPlatformDecoupledConfig(true);
            settings.bonusLevels.startFrom = IntPlatformDecoupledConfig(2);
            settings.bonusLevels.interval = IntPlatformDecoupledConfig(interval);
            settings.bonusLevels.playThroughRV = BoolPlatformDecoupledConfig(playThroughRV);
            settings.bonusLevels.collection = Resources::Load<SimpleStoryLevelsCollection>("BonusLevels");
            settings.boosters.enable = BoolPlatformDecoupledConfig(true);
            settings.boosters.dataConfigs = {Resources::Load<BoosterDataConfig>("Boosters/Speed")};
            settings.ads.placementNames.rvBooster = "booster";
            settings.ads.placementNames.rvLevelFail = "fail";
            settings.ads.delayForNoThanksButtonAppear = FloatPlatformDecoupledConfig(1);
        };
    }

    /// Boots at that saved level, with a bonus-level button on the HUD, and waits for the scene's cover to go.
    void StartAt(int savedLevel) {
        // The save has to be written before the boot that reads it. Levels are saved from 0 and
        // shown from 1, so 1 here is "Level 2" on screen.
        LevelNumSaveProperty().SetValue(savedLevel);
        WriteContent("FixtureLevel", R"({"template": "EmptyLevel", "components": {"VideoInstaller": {}},
            "children": [{"name": "Hud", "layer": "UI", "components": {"RectTransform": {}, "Canvas": {}, "CanvasScaler": {}},
                "children": [{"name": "BonusButton", "template": "Templates/UI/IconButton", "with": {"icon": "Icons/Star"},
                    "components": {"BonusLevelRunButton": {"_button": "@Hud/BonusButton", "_icon": "@Hud/BonusButton/Face/Icon"}}}]}]})");
        Restart();
        Boot();
        RunFor(2s);
    }

    // Resolved anew on each call, because a reload brings a new scene with its own controllers; a
    // reference kept across one would belong to the old scene.
    BonusLevelsController& bonus() const { return *Resolve<BonusLevelsController>(); }
    ScriptedRvRunner& videos() const { return *Resolve<ScriptedRvRunner>(); }
    template <class T>
    T* Window() const {
        // Skips inactive objects, so null means that no such window is open and showing. Tests use
        // this both to wait for a window and to prove that it has gone.
        return Scenes::Get().FindComponent<T>(/*includeInactive*/ false);
    }
    // Needs the HUD that `StartAt` writes. The lookup has to reach a hidden button as well, since
    // `RunButtonShown` dereferences the result to read its active flag.
    BonusLevelRunButton* runButton() const { return Find<BonusLevelRunButton>(); }
    bool RunButtonShown() const { return runButton()->sceneObject()->activeSelf(); }

    // Spawns a fresh label on each call and injects it, so the text reflects the current level:
    // "Level 2" for saved level 1, "Bonus 1" on the first bonus level.
    std::string DisplayedLevel() {
        SceneObject* display = Spawn(R"({"template": "Templates/UI/Label", "components": {
            "LevelDisplay": {"_prefix": "Level", "_prefixBonusLevel": "Bonus", "_txtLevel": "@:Text"}}})",
                                     Find<MainCanvas>()->transform());
        container().InjectTree(*display);
        return display->GetComponent<Text>()->text();
    }

    // Levels between two bonus levels. With the start at 2, bonus turns fall on shown levels 2, 4
    // and so on, which are saved levels 1 and 3.
    int interval = 2;
    bool playThroughRV = false;
};

// Walks the saved level upwards within one test, because the prompt's "once" is remembered in the
// save across the restarts. The order of the cases therefore matters.
TEST_F(LevelWindowsTest, ABonusLevelIsPromptedOnceOnItsTurnAndOtherwiseWaitsBehindItsButton) {
    struct Case {
        int savedLevel;
        bool prompted;
        bool button;
        int index;
    };
    // From level 2, every 2 levels, with two bonus levels.
    const std::vector<Case> cases{
        {0, false, false, 0}, {1, true, false, 0}, {1, false, true, 0},  {2, false, true, 0},
        {3, true, false, 1},  {4, false, true, 1}, {5, false, false, 2},
    };
    for (const Case& test : cases) {
        // Names the saved level in any failure from this pass of the loop.
        SCOPED_TRACE(test.savedLevel);
        StartAt(test.savedLevel);
        EXPECT_EQ(bonus().bonusLevelIndex(), test.index);
        EXPECT_EQ(Window<BonusLevelWindow>() != nullptr, test.prompted);
        EXPECT_EQ(RunButtonShown(), test.button);
        EXPECT_EQ(DisplayedLevel(), fmt::format("Level {}", test.savedLevel + 1));
    }
}

// Closing the dialog declines it for now: the offer moves to the HUD button, and a tap there opens
// the dialog again on the same level.
TEST_F(LevelWindowsTest, ADeclinedOfferStaysOnItsButtonAndTouchesReachTheGameOnlyWithoutTheDialog) {
    StartAt(1);
    auto* catcher = Find<Tools::EventCatcher>();
    ASSERT_TRUE(Window<BonusLevelWindow>());
    // The open dialog holds one blocker on the event catcher, and closing must release it, or
    // touches would stay cut off from the game.
    EXPECT_EQ(catcher->blockers.size(), 1);
    ASSERT_TRUE(Gestures::Tap(Window<BonusLevelWindow>()->btnClose()));
    RunFor(1s);
    EXPECT_FALSE(Window<BonusLevelWindow>());
    EXPECT_TRUE(catcher->blockers.empty());
    EXPECT_TRUE(RunButtonShown());

    ASSERT_TRUE(Gestures::Tap(runButton()->button()));
    RunFor(1s);
    EXPECT_TRUE(Window<BonusLevelWindow>());
}

// Follows one bonus level through fail, replay and win. Losing keeps it current across the reload,
// while winning uses it up.
TEST_F(LevelWindowsTest, ABonusLevelReplaysOnRestartAndOnceWonIsNeverOfferedAgain) {
    StartAt(1);
    auto* window = Window<BasicBonusLevelWindow>();
    ASSERT_TRUE(window);
    // `playThroughRV` is false here, so the continue button starts the level without a video.
    ASSERT_TRUE(Gestures::Tap(window->rvOfferPanel()->btnContinue()));
    ASSERT_TRUE(RunUntilReloaded());
    EXPECT_EQ(level()->levelName(), "BonusA");
    EXPECT_TRUE(bonus().isCurrLevelBonus());
    EXPECT_EQ(DisplayedLevel(), "Bonus 1");

    // On a bonus level the fail screen offers no skip: its one button plays the bonus level again.
    RunFor(1s);
    level()->Fail();
    // The window can exist before it counts as shown, so both are awaited; the null check comes
    // first because the window may not be there yet.
    ASSERT_TRUE(RunUntil([this] { return Window<LevelFailWindow>() && Window<LevelFailWindow>()->shown(); }));
    EXPECT_FALSE(Window<LevelFailWindow>()->skipOffered());
    RunFor(1s);
    // Checked after a further second, so that a video button arriving late would be caught too.
    EXPECT_FALSE(Window<LevelFailWindow>()->rvOfferPanel()->btnRV()->sceneObject()->activeInHierarchy());
    ASSERT_TRUE(Gestures::Tap(Window<LevelFailWindow>()->rvOfferPanel()->btnContinue()));
    ASSERT_TRUE(RunUntilReloaded());
    EXPECT_EQ(level()->levelName(), "BonusA");

    RunFor(1s);
    level()->Win();
    ASSERT_TRUE(RunUntil([this] { return Window<LevelEndWindow>() && Window<LevelEndWindow>()->shown(); }));
    EXPECT_EQ(Window<LevelEndWindow>()->transform()->Find("Banner/Caption")->GetComponent<Text>()->text(),
              "Bonus complete!");
    RunFor(1s);
    ASSERT_TRUE(Gestures::Tap(Window<LevelEndWindow>()));
    ASSERT_TRUE(RunUntilReloaded());
    EXPECT_FALSE(bonus().isCurrLevelBonus());
    EXPECT_NE(level()->levelName(), "BonusA");

    // Saved levels 1 and 2 both belong to bonus index 0 and would show a prompt or a button had
    // BonusA not been won.
    for (const int savedLevel : {1, 2}) {
        StartAt(savedLevel);
        EXPECT_FALSE(Window<BonusLevelWindow>());
        EXPECT_FALSE(RunButtonShown());
    }
}

// Here the win screen is not tapped. The restart comes straight after the win, so leaving the
// bonus level must follow from the win itself and not from closing that screen.
TEST_F(LevelWindowsTest, ARestartAfterAWonBonusLevelGoesBackToTheStoryLevels) {
    StartAt(1);
    ASSERT_TRUE(Window<BasicBonusLevelWindow>());
    ASSERT_TRUE(Gestures::Tap(Window<BasicBonusLevelWindow>()->rvOfferPanel()->btnContinue()));
    ASSERT_TRUE(RunUntilReloaded());
    ASSERT_EQ(level()->levelName(), "BonusA");
    RunFor(1s);
    level()->Win();
    // The cheat panel's "Restart Level" does this from any state.
    level()->Restart();
    ASSERT_TRUE(RunUntilReloaded());
    EXPECT_NE(level()->levelName(), "BonusA");
    EXPECT_FALSE(bonus().isCurrLevelBonus());
}

TEST_F(LevelWindowsTest, ThroughAVideoTheBonusLevelPlaysOnlyWhenTheVideoIsWatched) {
    // Set before `StartAt`, which builds the settings from it.
    playThroughRV = true;
    StartAt(1);
    auto* window = Window<BasicBonusLevelWindow>();
    ASSERT_TRUE(window);
    // With the video route on, the dialog shows no close button.
    EXPECT_FALSE(window->btnClose()->sceneObject()->activeInHierarchy());
    ASSERT_TRUE(Gestures::Tap(window->rvOfferPanel()->btnRV()));
    EXPECT_THAT(videos().placements, testing::ElementsAre("BonusLevel"));
    // Closing with false means that the video was not watched to its end. The same window must
    // remain, which the pointer comparison below confirms.
    videos().Close(false);
    RunFor(1s);
    EXPECT_EQ(Window<BasicBonusLevelWindow>(), window);
    EXPECT_EQ(level()->levelName(), "");

    // Asks the controller for the video directly instead of tapping, so this step does not depend
    // on the state of the button after the first attempt.
    bonus().Rv();
    videos().Close(true);
    ASSERT_TRUE(RunUntilReloaded());
    EXPECT_EQ(level()->levelName(), "BonusA");
}

TEST_F(LevelWindowsTest, AnIntervalOfZeroIsReportedAndOffersNothing) {
    interval = 0;
    // Announced before `StartAt`, since the error is raised while the game starts. Saved level 1
    // is a bonus turn at the usual interval, so an offer would show up here if one were made.
    ExpectError("Bonus levels need an interval above 0, not 0; none is offered.");
    StartAt(1);
    EXPECT_FALSE(Window<BonusLevelWindow>());
    EXPECT_FALSE(RunButtonShown());
}

// Tries three outcomes on one dialog: a video that cannot run, one closed early and one watched.
// The stock goes from 0 to 2 on the last alone.
TEST_F(LevelWindowsTest, TheEarnButtonAddsBoostersOnlyForAWatchedVideo) {
    StartAt(0);
    SceneObject* element = Spawn(R"({"template": "Templates/UI/Button", "with": {"label": "0"},
        "components": {"BoosterEarnButton": {"_txtAmount": "@Face/Label:Text", "_dataConfig": "Boosters/Speed"}}})",
                                 Find<MainCanvas>()->transform());
    container().InjectTree(*element);
    std::vector<std::string> earned;
    hub().Get<KCSgnl::BoosterSignals::Earn>().On(this, [&](const std::string& id) { earned.push_back(id); });

    ASSERT_TRUE(Gestures::Tap(element));
    ASSERT_TRUE(RunUntil([this] { return Window<EarnBoosterDialog>(); }));
    auto* dialog = Window<EarnBoosterDialog>();
    // Gives the dialog time to spring open and its video button time to come in before anything is
    // tapped.
    RunFor(2s);
    EXPECT_EQ(dialog->txtCaption()->text(), "Sprint");
    EXPECT_EQ(dialog->txtDescription()->text(), "Run faster for a while.");
    // The 2 is `earnAmount` from the `Boosters/Speed` content.
    EXPECT_EQ(dialog->txtAmount()->text(), "x2");

    // A video that cannot run changes nothing: the button that was tapped stays off.
    videos().ready = false;
    ASSERT_TRUE(Gestures::Tap(dialog->rvOfferPanel()->btnRV()));
    EXPECT_FALSE(dialog->rvOfferPanel()->btnRV()->interactable);
    RunFor(1s);
    EXPECT_EQ(Window<EarnBoosterDialog>(), dialog);
    // Nothing else turns the button back on after a video that could not run, so the test does it
    // by hand to go on with the same dialog.
    dialog->rvOfferPanel()->SetInteractableRVButton(true);
    videos().ready = true;

    ASSERT_TRUE(Gestures::Tap(dialog->rvOfferPanel()->btnRV()));
    // The placement is the configured "booster" joined to the booster's id by an underscore. The
    // single entry also shows that the attempt with no video ready was not recorded.
    EXPECT_THAT(videos().placements, testing::ElementsAre("booster_Speed"));
    videos().Close(false);
    // Unlike the fail and revive screens, this dialog allows another try after a video closed
    // early.
    EXPECT_TRUE(dialog->rvOfferPanel()->btnRV()->interactable);
    EXPECT_EQ(Resolve<BoostersController>()->GetAmount("Speed"), 0);

    ASSERT_TRUE(Gestures::Tap(dialog->rvOfferPanel()->btnRV()));
    videos().Close(true);
    // 0 at the start plus 2 earned. The signal must carry the id exactly once, and the button that
    // opened the dialog must show the new stock.
    EXPECT_EQ(Resolve<BoostersController>()->GetAmount("Speed"), 2);
    EXPECT_THAT(earned, testing::ElementsAre("Speed"));
    EXPECT_EQ(element->GetComponentInChildren<Text>()->text(), "x2");
    RunFor(2s);
    EXPECT_FALSE(Window<EarnBoosterDialog>());
}

// Checks the order of two animations by sampling the video button's scale, which must still be 0
// while the dialog itself is opening.
TEST_F(LevelWindowsTest, TheBoosterOfferComesInOnlyAfterTheDialogHasSprungOpen) {
    StartAt(0);
    Resolve<BoostersController>()->Earn("Speed");
    ASSERT_TRUE(RunUntil([this] { return Window<EarnBoosterDialog>(); }));
    Transform* watch = Window<EarnBoosterDialog>()->rvOfferPanel()->btnRV()->transform();
    // 0.4 s falls just inside the 0.5 s opening; the next wait brings the total to 0.9 s, enough
    // for the button to be nearly full size.
    RunFor(0.4s); // the dialog springs open over 0.5 s
    EXPECT_EQ(watch->localScale().x, 0);
    RunFor(0.5s);
    EXPECT_GT(watch->localScale().x, 0.9f);
}

TEST_F(LevelWindowsTest, TheBonusLevelDialogShowsThePictureOfItsLevel) {
    WriteContent("BonusLevelWithPictures", R"({"template": "Templates/UI/Windows/BonusLevel", "components": {
        "BasicBonusLevelWindow": {"_splashSprites": ["Icons/Money", "Icons/Star"]}}})");
    // Copied by value so that the new function can call the former one. Calling `configure` from
    // inside its own replacement would recurse without end.
    const auto base = configure;
    configure = [base](GameCoreSettings& settings) {
        base(settings);
        // Goes to the front, ahead of any entry that already carries the id "BonusLevel".
        settings.uiWindows.templateRefs.insert(settings.uiWindows.templateRefs.begin(),
                                               {"BonusLevel", AssetReference("BonusLevelWithPictures")});
    };
    StartAt(1);
    auto* window = Window<BasicBonusLevelWindow>();
    ASSERT_TRUE(window);
    const auto* splash = window->sceneObject()->transform()->Find("Panel/Splash")->GetComponent<Image>();
    // Saved level 1 has bonus index 0, so the first of the two pictures is expected. Comparing
    // pointers relies on a repeated load giving the same sprite object.
    EXPECT_EQ(splash->sprite.get(), Resources::Load<Sprite>("Icons/Money"));
}

// The early tap lands about 0.7 s after the screen is shown and must not count; about 2.2 s in,
// the video button works.
TEST_F(LevelWindowsTest, AFailedLevelOffersASkipForAVideoAndTakesTapsOnlyAfterItsWait) {
    StartAt(0);
    level()->Fail();
    ASSERT_TRUE(RunUntil([this] { return Window<LevelFailWindow>() && Window<LevelFailWindow>()->shown(); }));
    auto* window = Window<LevelFailWindow>();
    EXPECT_TRUE(window->skipOffered());
    RunFor(0.7s);
    EXPECT_EQ(Resolve<FailSound>()->plays, 1) << "the fail sound plays as the screen comes up";
    int taps = 0;
    // Counts what the window accepts as a click, not raw touches, so an ignored tap leaves it at
    // 0.
    window->onClick.On(this, [&] { ++taps; });
    ASSERT_TRUE(Gestures::Tap(window));
    EXPECT_EQ(taps, 0);
    RunFor(1.5s);
    ASSERT_TRUE(Gestures::Tap(window->rvOfferPanel()->btnRV()));
    EXPECT_THAT(videos().placements, testing::ElementsAre("fail"));
    videos().Close(true);
    ASSERT_TRUE(RunUntilReloaded());
    // The skip moves the saved level on from 0 to 1, as a win would.
    EXPECT_EQ(LevelManager::instance().levelNumSaveProperty.value(), 1);
}

// An unwatched video must neither skip the level nor close the screen. The offer is then spent,
// and the no-thanks button remains as the way on.
TEST_F(LevelWindowsTest, AVideoClosedEarlyLeavesTheFailScreenAsItIsWithOnlyItsWayOn) {
    StartAt(0);
    level()->Fail();
    ASSERT_TRUE(RunUntil([this] { return Window<LevelFailWindow>() && Window<LevelFailWindow>()->shown(); }));
    auto* window = Window<LevelFailWindow>();
    int taps = 0;
    window->onClick.On(this, [&] { ++taps; });
    // Outlasts both the wait before taps count and the 1 s delay set for the no-thanks button.
    RunFor(2.5s);
    ASSERT_TRUE(Gestures::Tap(window->rvOfferPanel()->btnRV()));
    videos().Close(false);
    RunFor(1s);
    EXPECT_EQ(Window<LevelFailWindow>(), window);
    EXPECT_FALSE(window->rvOfferPanel()->btnRV()->interactable) << "one video per offer";
    (void)Gestures::Tap(window->rvOfferPanel()->btnRV());
    // Still one placement after the second tap: the disabled button asked for no further video.
    EXPECT_EQ(videos().placements.size(), 1);
    EXPECT_EQ(LevelManager::instance().levelNumSaveProperty.value(), 0);
    ASSERT_TRUE(Gestures::Tap(window->rvOfferPanel()->btnNoThanks()));
    // No-thanks reaches listeners as the window's own click.
    EXPECT_EQ(taps, 1);
}

}
}

namespace KorvaltCore::Game {
namespace {

// Adds revive settings on top of the window fixture, with a countdown of 3 s that the waits in
// these tests are measured against.
class ReviveTest : public LevelWindowsTest {
protected:
    ReviveTest() {
        const auto base = configure;
        configure = [base](GameCoreSettings& settings) {
            base(settings);
            settings.revive.enable = BoolPlatformDecoupledConfig(true);
            settings.revive.countdownSec = FloatPlatformDecoupledConfig(3);
            settings.ads.placementNames.rvRevive = "revive";
        };
    }

    ReviveController& revive() const { return *Resolve<ReviveController>(); }
    // Subscribes before showing the window, so that no signal is missed. Returns null if the
    // window does not come up in time, which callers must assert on before using it.
    ReviveWindow* OpenWindow() {
        hub().Get<KCSgnl::ReviveSignals::Cancel>().On(this, [this] { ++cancels; });
        hub().Get<KCSgnl::ReviveSignals::Apply>().On(this, [this] { ++applies; });
        revive().ShowWindow();
        if (!RunUntil([this] { return Window<ReviveWindow>() && Window<ReviveWindow>()->shown(); })) {
            return nullptr;
        }
        return Window<ReviveWindow>();
    }

    int cancels = 0;
    int applies = 0;
};

// Ends its loop at saved level 2, where revive is available, and opens the window there.
TEST_F(ReviveTest, ItIsAvailableFromItsLevelAndWritesItsSecondsWithOneDecimal) {
    for (const auto& [savedLevel, available] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}}) {
        StartAt(savedLevel);
        EXPECT_EQ(revive().available, available) << savedLevel;
    }
    ReviveWindow* window = OpenWindow();
    ASSERT_TRUE(window);
    for (const auto& [seconds, written] : std::vector<std::pair<float, const char*>>{{3, "3.0"}, {4.56f, "4.6"}}) {
        // The text is read with no game time in between, so the running countdown cannot overwrite
        // it. 4.56 comes out as 4.6, rounded and not cut off.
        window->SetTimer(seconds);
        EXPECT_EQ(window->txtTimer()->text(), written);
    }
}

// Waits add up to 2.5 s, short of the 3 s countdown, and then to 4 s, past it. Another 3 s shows
// that giving up is not signalled a second time.
TEST_F(ReviveTest, TheCountdownGivesUpOnceWhenItRunsOut) {
    StartAt(2);
    ReviveWindow* window = OpenWindow();
    ASSERT_TRUE(window);
    RunFor(1s);
    videos().ready = false; // a video that cannot run leaves the countdown going
    ASSERT_TRUE(Gestures::Tap(window->rvOfferPanel()->btnRV()));
    EXPECT_FALSE(window->rvOfferPanel()->btnRV()->interactable);
    RunFor(1.5s);
    EXPECT_EQ(cancels, 0);
    EXPECT_NE(window->txtTimer()->text(), "3.0");
    RunFor(1.5s);
    EXPECT_EQ(cancels, 1);
    RunFor(3s);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(applies, 0);
}

// Time runs to about 6 s, twice the countdown, without a cancel. Watching alone does not revive in
// this window; the Apply signal comes with the tap on continue.
TEST_F(ReviveTest, AWatchedVideoStopsTheCountdownAndContinueRevives) {
    StartAt(2);
    ReviveWindow* window = OpenWindow();
    ASSERT_TRUE(window);
    RunFor(1s);
    ASSERT_TRUE(Gestures::Tap(window->rvOfferPanel()->btnRV()));
    EXPECT_THAT(videos().placements, testing::ElementsAre("revive"));
    videos().Close(true);
    RunFor(5s);
    EXPECT_EQ(cancels, 0);
    ASSERT_TRUE(Gestures::Tap(window->rvOfferPanel()->btnContinue()));
    EXPECT_EQ(applies, 1);
}

TEST_F(ReviveTest, DecliningGivesUp) {
    StartAt(2);
    ReviveWindow* window = OpenWindow();
    ASSERT_TRUE(window);
    // 2 s is also short of the 3 s countdown, so the cancel counted below comes from the tap and
    // not from the timer.
    RunFor(2s); // no-thanks comes in after the watch button, and a wait
    ASSERT_TRUE(Gestures::Tap(window->rvOfferPanel()->btnNoThanks()));
    EXPECT_EQ(cancels, 1);
}

TEST_F(ReviveTest, AVideoClosedEarlyLeavesTheDarkFailScreenAsItIsWithOnlyItsWayOn) {
    const auto base = configure;
    configure = [base](GameCoreSettings& settings) {
        base(settings);
        settings.uiWindows.templateRefs.push_back(
            {"LevelDarkFail", AssetReference("Templates/UI/Windows/LevelDarkFail")});
    };
    interval = 10; // no bonus level is prompted over the screen
    StartAt(2);
    // Set after `StartAt`, because the id is kept on the controller of the running scene.
    Resolve<LevelEndWindowController>()->failWindowId = "LevelDarkFail";
    // This test does not go through `OpenWindow`, so it subscribes for itself.
    hub().Get<KCSgnl::ReviveSignals::Apply>().On(this, [this] { ++applies; });
    level()->Fail();
    ASSERT_TRUE(RunUntil([this] { return Window<LevelDarkFailWindow>() && Window<LevelDarkFailWindow>()->shown(); }));
    auto* window = Window<LevelDarkFailWindow>();
    ASSERT_TRUE(window->videoOffered());
    int taps = 0;
    window->onClick.On(this, [&] { ++taps; });
    RunFor(2.5s);
    ASSERT_TRUE(Gestures::Tap(window->panel()->btnRV()));
    videos().Close(false);
    RunFor(1s);
    EXPECT_EQ(Window<LevelDarkFailWindow>(), window);
    EXPECT_EQ(applies, 0);
    EXPECT_FALSE(window->panel()->btnRV()->interactable) << "one video per offer";
    (void)Gestures::Tap(window->panel()->btnRV());
    EXPECT_THAT(videos().placements, testing::ElementsAre("revive"));
    ASSERT_TRUE(Gestures::Tap(window->panel()->btnNoThanks()));
    EXPECT_EQ(taps, 1);
}

// Takes the dark fail screen through three rounds: revive by video, skip by video after a reload,
// and continue once revive has been denied.
TEST_F(ReviveTest, TheDarkFailScreenRevivesForAVideoOrSkipsForAnother) {
    const auto base = configure;
    configure = [base](GameCoreSettings& settings) {
        base(settings);
        settings.levels.enableSkip = BoolPlatformDecoupledConfig(true);
        settings.uiWindows.templateRefs.push_back(
            {"LevelDarkFail", AssetReference("Templates/UI/Windows/LevelDarkFail")});
    };
    // The skip below reaches saved level 3, which is a bonus turn at the usual interval of 2.
    interval = 10; // no bonus level is prompted over the screen
    StartAt(2);
    // Sets the window id on every call, since each reload brings a controller that does not have
    // it yet.
    const auto fail = [this] {
        Resolve<LevelEndWindowController>()->failWindowId = "LevelDarkFail";
        level()->Fail();
        return RunUntil([this] { return Window<LevelDarkFailWindow>() && Window<LevelDarkFailWindow>()->shown(); });
    };
    hub().Get<KCSgnl::ReviveSignals::Apply>().On(this, [this] { ++applies; });
    ASSERT_TRUE(fail());
    auto* window = Window<LevelDarkFailWindow>();
    EXPECT_TRUE(window->videoOffered());
    RunFor(1s);
    ASSERT_TRUE(Gestures::Tap(window->panel()->btnRV()));
    EXPECT_THAT(videos().placements, testing::ElementsAre("revive"));
    videos().Close(true);
    // Here the revive follows at once from the watched video, without the continue step of the
    // revive window.
    EXPECT_EQ(applies, 1);
    RunFor(1s);
    EXPECT_FALSE(Window<LevelDarkFailWindow>());

    // Denying affects this scene's controller alone: after the restart the video is offered again.
    revive().DenyRevive();
    level()->Restart();
    ASSERT_TRUE(RunUntilReloaded());
    ASSERT_TRUE(fail());
    window = Window<LevelDarkFailWindow>();
    EXPECT_TRUE(window->videoOffered()); // a new scene, a new controller
    RunFor(1s);
    ASSERT_TRUE(Gestures::Tap(window->btnSkipInRevivePanel()));
    // Only "fail" is listed and not the earlier "revive", because the reloaded scene has a new
    // video runner.
    EXPECT_THAT(videos().placements, testing::ElementsAre("fail"));
    videos().Close(true);
    ASSERT_TRUE(RunUntilReloaded());
    // Skipping moves the saved level from 2 to 3.
    EXPECT_EQ(LevelManager::instance().levelNumSaveProperty.value(), 3);

    // No reload follows this time, so the denial still holds when the level fails and the screen
    // offers no video.
    revive().DenyRevive();
    ASSERT_TRUE(fail());
    window = Window<LevelDarkFailWindow>();
    EXPECT_FALSE(window->videoOffered());
    RunFor(1s);
    ASSERT_TRUE(Gestures::Tap(window->panel()->btnContinue()));
    ASSERT_TRUE(RunUntilReloaded());
    // Continuing replays the level, so the saved number stays at 3.
    EXPECT_EQ(LevelManager::instance().levelNumSaveProperty.value(), 3);
}

}
}
