/*
 * Checks how levels are chosen, played, ended and reloaded, together with the services around
 * them: save upgrades, ordered starts, routines, pauses, flags and slow motion. The choice depends
 * on saved properties and settings read at boot, so the tests write those first, boot, and then
 * look at the level manager, the log or the save. Reloads keep the app running, while a reboot
 * shows what was really saved. The last tests create the time and flag controllers themselves and
 * need no level.
 */
#include "KorvaltCore.Game/Controllers/InitializeInOrderController.h"
#include "KorvaltCore.Game/Controllers/PauseController.h"
#include "KorvaltCore.Game/Controllers/RoutineRunner.h"
#include "KorvaltCore.Game/Controllers/SlowMotionController.h"
#include "KorvaltCore.Game/LevelSystem/LevelController.h"
#include "KorvaltCore.Game/Misc/AppVersion.h"
#include "KorvaltCore.Game/RuntimeProperties/RuntimeProperty.h"
#include "KorvaltCore.Game/Views/UI/TransitionOverlays/TransitionOverlayManager.h"
#include "LevelSupport/LevelTest.h"
#include "Rendering/Graphics.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Game {
namespace {

using testing::ElementsAre;

/// Five levels, of which the last few loop.
class FiveLevels final : public StoryLevelsCollection {
public:
    // Takes how many levels at the end of the list may loop, from 0 to 5. With 3 these are L2, L3
    // and L4.
    explicit FiveLevels(int loopable) : _loopable(loopable) {}

    const std::vector<AssetReference>& levelsRef() const override { return _levels; }
    std::vector<AssetReference> GetLoopableLevelsRef() const override {
        return {_levels.end() - _loopable, _levels.end()};
    }

private:
    std::vector<AssetReference> _levels{AssetReference("L0"), AssetReference("L1"), AssetReference("L2"),
                                        AssetReference("L3"), AssetReference("L4")};
    int _loopable;
};

class LevelSystemTest : public LevelTest {
protected:
    // Only prepares the contents and the configuration, so it has to come before the boot. The
    // collection is held by the closure and put back into the settings each time the configuration
    // runs.
    void UseFiveLevels(int loopable, LoopType loop) {
        for (int i = 0; i < 5; ++i) {
            WriteContent(fmt::format("L{}", i), R"({"template": "EmptyLevel"})");
        }
        configure = [loop, story = std::make_shared<FiveLevels>(loopable)](GameCoreSettings& settings) {
            settings.levels.storyLevelsCollection = story;
            settings.levels.levelsLoop.SetRuntimeValue(loop);
        };
    }

    // Takes the note by value because the routine goes on after the caller's statement has ended;
    // a reference to a temporary string would dangle after the wait.
    Routine NoteLater(std::string note) {
        co_await Seconds(1);
        notes.push_back(note);
    }

    // Shared by the routine and start tests, where the order of the entries shows what ran and
    // when.
    std::vector<std::string> notes;
};

// The first loop plays all five levels in order; later loops cover only the loopable ones. For 3
// loopable and 7 saved, 7 - 5 = 2 falls in loop 2 at index 2, and two levels are left out in
// front, so the actual index is 4. A saved 8 starts loop 3 at index 0, actual 2.
TEST_F(LevelSystemTest, TheSavedNumberChoosesTheLoopAndTheLevel) {
    struct Case {
        int loopable, saved, loop, selected, actual;
        LoopType type = LoopType::Repeat;
    };
    // The odd rows guard the edges: a negative number counts as the first level, with nothing
    // loopable the last level stays, and INT_MAX must not overflow: (2147483647 - 5) / 5 + 2 =
    // 429496730. A random loop also keeps to the order during the first pass.
    const Case cases[] = {{5, 4, 1, 4, 4},
                          {5, 5, 2, 0, 0},
                          {5, 9, 2, 4, 4},
                          {5, 10, 3, 0, 0},
                          {3, 5, 2, 0, 2},
                          {3, 7, 2, 2, 4},
                          {3, 8, 3, 0, 2},
                          {5, -7, 1, 0, 0},
                          {0, 9, 1, 4, 4},
                          {5, INT_MAX, 429496730, 2, 2},
                          {1, 7, 4, 0, 4},
                          {1, 7, 4, 0, 4, LoopType::RandomAfterFirst},
                          {3, 4, 1, 4, 4, LoopType::RandomAfterFirst}};
    for (const Case& row : cases) {
        SCOPED_TRACE(fmt::format("{} loopable, saved {}, loop type {}", row.loopable, row.saved, EnumName(row.type)));
        UseFiveLevels(row.loopable, row.type);
        // Written through a temporary property before the reboot, because the manager picks its
        // level from the saved number when it starts.
        LevelNumSaveProperty().SetValue(row.saved);
        Reboot();
        const LevelManager& manager = LevelManager::instance();
        EXPECT_EQ(manager.loop(), row.loop);
        EXPECT_EQ(manager.selectedLevelIndex(), row.selected);
        EXPECT_EQ(manager.actualLevelIndex(), row.actual);
        EXPECT_EQ(level()->name(), fmt::format("L{}(Clone)", row.actual));
    }
}

TEST_F(LevelSystemTest, ARequestedLevelIsPlayedOnce) {
    UseFiveLevels(5, LoopType::Repeat);
    Boot();
    // The request replaces one choice only. Restarting does not raise the saved number, so the
    // second reload falls back to L0.
    LevelManager::instance().RequestLevelToLoadNext(AssetReference("L3"));
    for (const char* expected : {"L3(Clone)", "L0(Clone)"}) {
        level()->Restart();
        ASSERT_TRUE(RunUntilReloaded());
        EXPECT_EQ(level()->name(), expected);
    }
    EXPECT_FALSE(LevelManager::instance().runFromScene());
}

TEST_F(LevelSystemTest, ALevelPlacedInTheSceneIsRunAsItIs) {
    // Overrides the game scene with one that already contains a level. The name without "(Clone)"
    // and the silent loader show that the level was taken as it stands and not loaded again.
    WriteContent("Scenes/GameScene", R"({"children": [
        {"name": "Context", "components": {"SceneContext": {"_autoRun": false}, "SceneContextRunner": {},
            "FixtureSceneInstaller": {"_mainCamera": "@CameraRig/Camera", "_cameraRigBrain": "@CameraRig/Camera",
                "_windowContainer": "@Canvas/Windows"}}},
        {"name": "CameraRig", "template": "Templates/CameraRig"},
        {"name": "Canvas", "template": "Templates/UI/MainCanvas"},
        {"name": "Placed", "template": "EmptyLevel"}]})");
    Boot();
    EXPECT_EQ(level()->name(), "Placed");
    EXPECT_TRUE(LevelManager::instance().runFromScene());
    EXPECT_EQ(CountLogged("[LevelLoader]"), 0);
}

// After the first pass a won level is followed by a different one, while a lost one comes back.
TEST_F(LevelSystemTest, ARandomLoopRepeatsALostLevelButNeverAWonOne) {
    UseFiveLevels(3, LoopType::RandomAfterFirst);
    LevelNumSaveProperty().SetValue(6);
    // A lost level would be repeated by its saved index, but 99 does not fit three loopable
    // levels, as may happen when the list shrinks. The last one, index 2, is used instead.
    LevelPrevPlayedIndexSaveProperty().SetValue(99);
    LevelPrevPlayedIndexWinSaveProperty().SetValue(false);
    Boot();
    EXPECT_EQ(LevelManager::instance().selectedLevelIndex(), 2);

    for (const bool wins : {true, false, true, true, false, true}) {
        const int played = LevelManager::instance().selectedLevelIndex();
        wins ? level()->Win() : level()->Fail();
        level()->Next();
        ASSERT_TRUE(RunUntilReloaded());
        // Compares two truths: the index must have changed after a win and must be the same after
        // a failure.
        EXPECT_EQ(LevelManager::instance().selectedLevelIndex() != played, wins);
    }
}

// The second Win is ignored, so the win and the skip raise the number from 0 to 2. The log counts
// from 1 and reports level 3 twice, once after the reload and once after the reboot.
TEST_F(LevelSystemTest, WinningTwiceAdvancesOnceAndSkippingAdvancesToo) {
    Boot();
    level()->Win();
    level()->Win();
    level()->Skip();
    ASSERT_TRUE(RunUntilReloaded());
    Reboot();
    EXPECT_EQ(LevelManager::instance().levelNumSaveProperty.value(), 2);
    EXPECT_EQ(CountLogged("[Level] Starting level: <b>3</b>"), 2);
}

// A level can end just once until it is revived. Repeated failures are reported as one, and after
// each revival the next end counts again, which gives two failures and one win.
TEST_F(LevelSystemTest, ARevivedLevelEndsAgainAndOnlyAWinLogsItsTimes) {
    Boot();
    int fails = 0;
    hub().Get<KCSgnl::LevelSignals::Fail>().On(this, [&] { ++fails; });
    // A reference into the controller, so later readings see the current state.
    const LevelTime& time = Resolve<LevelController>()->time;
    level()->Play();
    RunFor(1s);
    EXPECT_NEAR(time.GetPlayTime(), 1, 0.02f); // still going
    level()->Finish();
    level()->Fail();
    level()->Fail();
    RunFor(1s);
    EXPECT_NEAR(time.GetPlayTime(), 1, 0.02f);                  // ended with the failure
    EXPECT_TRUE(LevelPrevPlayedIndexWinSaveProperty().value()); // it had finished
    EXPECT_EQ(CountLogged("Level times"), 0);

    hub().Get<KCSgnl::ReviveSignals::Apply>().Dispatch();
    level()->Fail();
    hub().Get<KCSgnl::ReviveSignals::Apply>().Dispatch();
    level()->Win();
    EXPECT_EQ(fails, 2);
    EXPECT_EQ(LevelNumSaveProperty().value(), 1);
    EXPECT_EQ(CountLogged("Level times: Play time till Finish: "), 1);
}

TEST_F(LevelSystemTest, ALevelOutsideTheStoryReloadsWithoutTouchingTheSave) {
    LevelPrevPlayedIndexWinSaveProperty().SetValue(false);
    Boot(R"("components": {"Level": {"_storyLevel": false}, "LevelInstaller": {}})");
    // Runs all three ways of leaving, each after a win. None may raise the saved number or change
    // the saved result, which was set to false beforehand because a win would turn it to true.
    for (const auto end : {&Level::Next, &Level::Restart, &Level::Skip}) {
        level()->Win();
        (level()->*end)();
        ASSERT_TRUE(RunUntilReloaded());
    }
    EXPECT_EQ(LevelNumSaveProperty().value(), 0);
    EXPECT_FALSE(LevelPrevPlayedIndexWinSaveProperty().value());
}

TEST_F(LevelSystemTest, ALevelBringsItsOwnSky) {
    Boot(R"("components": {"Level": {}, "LevelInstaller": {}, "LevelSkybox": {"_skybox": "Materials/Sky"}})");
    // Unlike a theme, the sky is the loaded material itself and no copy.
    EXPECT_EQ(App::Get<Graphics>().sky.get(), Resources::Load<Material>("Materials/Sky"));
}

// Two stages share one id. The second is refused with an error and the first stays current, yet
// the signal goes out for both, so listeners must not take it as proof that the stage changed.
TEST_F(LevelSystemTest, AStageWithTheCurrentIdIsRefusedButStillReported) {
    Boot(R"("children": [{"name": "Hall", "components": {"LevelStageMB": {"_id": "Hall"}}},
        {"name": "Annex", "components": {"LevelStageMB": {"_id": "Hall"}}}])");
    int reached = 0;
    hub().Get<KCSgnl::LevelSignals::ReachedStage>().On(this, [&](Level* reporter) { reached += reporter == level(); });
    level()->ReachedStage(Find<LevelStageMB>("Hall"));
    ExpectError("Same stage's id.");
    level()->ReachedStage(Find<LevelStageMB>("Annex"));
    EXPECT_EQ(reached, 2);
    EXPECT_EQ(level()->currentStage(), Find<LevelStageMB>("Hall"));
    EXPECT_EQ(CountLogged("Set stage: Hall"), 1);
}

// Compares counts of objects, routines, tweens and listeners after each reload. One subscription
// left behind would raise its number and fail the very next round, and the fixed number of rounds
// shows that nothing builds up slowly.
TEST_F(LevelSystemTest, FiftyReloadsLeaveNothingBehind) {
    Boot();
    const auto reloadAndCount = [&] {
        level()->Restart();
        // An EXPECT, since ASSERT returns from the function without a value and this lambda has a
        // result. The wait afterwards lets the cover finish, or its tweens would be counted.
        EXPECT_TRUE(RunUntilReloaded());
        RunFor(2s);
        TransitionOverlay& cover = *Resolve<TransitionOverlayManager>()->overlay();
        return std::tuple(Object::LiveCount(), SceneObject::LiveCount(), RunningRoutineCount(), Tween::ActiveCount(),
                          app().On(FramePhase::Update).count(), hub().parent->subs.size(),
                          Resolve<PauseController>()->onPause.count(), LevelManager::onLevelRun().count(),
                          hub().parent->Get<KCSgnlPrj::BaseSignals::SceneLoad>().count(), cover.showComplete().count(),
                          cover.hideComplete().count());
    };
    reloadAndCount(); // the first reload makes what every later one reuses
    const auto settled = reloadAndCount();
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(reloadAndCount(), settled);
    }
    // One boot, two reloads to settle and fifty compared ones.
    EXPECT_EQ(CountLogged("[Level] Starting level"), 53);
}

TEST_F(LevelSystemTest, AnUpdateBacksTheSaveUpAndResetsLoopedProgressOnce) {
    UseFiveLevels(5, LoopType::Repeat);
    // The earlier configuration is copied into the new one before the assignment, so both are
    // applied and the new one does not call itself.
    configure = [useLevels = configure](GameCoreSettings& settings) {
        useLevels(settings);
        settings.levels.resetProgressOfLoopedLevels.SetRuntimeValue(true);
        settings.levels.resetProgressForAppVersion.SetRuntimeValue("1.10.0");
        settings.levels.resetProgressToLevel.SetRuntimeValue(3);
    };
    LevelNumSaveProperty().SetValue(12);
    // As text 1.9.5 would sort after 1.10.0; compared by number it is the older one, so nothing is
    // reset or backed up yet.
    config.version = "1.9.5";
    Reboot();
    EXPECT_FALSE(exists(config.saveDir / "save.backup.db"));

    config.version = "1.10.0";
    Reboot();
    // The second start with the same version must do nothing: the reset is logged once. Level 3
    // counts from 1, so the saved number becomes 2.
    Reboot();
    EXPECT_TRUE(exists(config.saveDir / "save.backup.db"));
    EXPECT_EQ(LevelManager::instance().levelNumSaveProperty.value(), 2);
    EXPECT_EQ(CountLogged("Resetting is done."), 1);

    // Going back to an older version also makes a backup and stores that version as the last one
    // run, which is why the next start counts as an update again.
    config.version = "1.9.5";
    Reboot();
    EXPECT_EQ(LastRunAppVersionSaveProperty().value(), "1.9.5");
    EXPECT_EQ(CountLogged("Last run version is lower. Creating backup..."), 1);

    // A saved 1 is already below the target of 2, and a reset must not move the player forward.
    LevelNumSaveProperty().SetValue(1);
    config.version = "1.10.0";
    Reboot();
    EXPECT_EQ(CountLogged("Didn't reset levels, curr level is lower."), 1);
    EXPECT_EQ(LevelNumSaveProperty().value(), 1);
}

// Only three parts count, so a fourth is ignored. A missing build number becomes -1, which puts
// "2.1" below "2.1.0". Parsing stops at a part that is no number, leaving it at 0 and those after
// it at -1: "1.x.3" reads as 1, 0, -1.
TEST_F(LevelSystemTest, VersionsCompareNumberByNumber) {
    const struct {
        const char *a, *b;
        int result;
    } cases[]{{"1.10.0", "1.9.5", AppVersion::HIGHER},
              {"1.2.9", "1.3.0", AppVersion::LOWER},
              {"1.3.0", "1.3.0.7", AppVersion::EQUAL},
              {"2.1", "2.1.0", AppVersion::LOWER},
              {"1.x.3", "1.0.-1", AppVersion::EQUAL}};
    ExpectError("The version \"2.1\" has no build number.");
    ExpectError("Can't parse _minor_ version number");
    for (const auto& row : cases) {
        EXPECT_EQ(AppVersion::Compare(row.a, row.b), row.result) << row.a << " against " << row.b;
    }
    // Started at 0 so that the -1 in the last two shows they were set by the failed parse.
    int major = 0, minor = 0, build = 0;
    ExpectError("Can't parse _major_ version number");
    EXPECT_FALSE(AppVersion::ParseVersion("beta", major, minor, build));
    EXPECT_EQ(std::tuple(major, minor, build), std::tuple(0, -1, -1));
}

// Equal orders keep the sequence of adding, and "late" is added first to show that its order of 5
// decides. Initialize closes the list at once but runs the starts later: nothing has run after 50
// milliseconds, everything by 110.
TEST_F(LevelSystemTest, OrderedStartsRunByOrderThenByRegistrationAndCloseAtInitialize) {
    InitializeInOrderController starts;
    for (const auto& [name, order] : {std::pair("late", 5), {"first", 0}, {"second", 0}}) {
        starts.Add({this, [this, name] { notes.emplace_back(name); }}, order);
    }
    starts.Initialize();
    RunFor(50ms);
    ExpectError("Initialize stage passed!");
    starts.Add({this, [this] { notes.emplace_back("refused"); }}, 0);
    EXPECT_THAT(notes, ElementsAre());
    RunFor(60ms);
    EXPECT_THAT(notes, ElementsAre("first", "second", "late"));
}

TEST_F(LevelSystemTest, ASingleRoutineReplacesItsIdsOthersAndAllEndWithTheScene) {
    Boot();
    auto* runner = Resolve<RoutineRunner>();
    runner->Run(this, NoteLater("replaced"), "a");
    runner->Run(level(), NoteLater("other id"));
    // The first argument is the id and the text is a label. With the last argument true, the other
    // routine of the same id is stopped, so "replaced" never notes itself, while the level's
    // routine goes on.
    const auto single = runner->RunNextFrame(this, NoteLater("single"), "b", true);
    // The handle exists at once, but the routine starts in the next frame.
    EXPECT_FALSE(single().IsRunning());
    Step();
    EXPECT_TRUE(single().IsRunning());
    RunFor(2s);
    EXPECT_THAT(notes, ElementsAre("other id", "single"));
    EXPECT_EQ(CountLogged("There is such id used with label <b>a</b>."), 1);

    runner->Run(this, NoteLater("running"));
    runner->RunNextFrame(this, NoteLater("waiting"));
    // Ends both the running routine and the one still waiting for its frame; neither may add a
    // note.
    Scenes::Get().UnloadAllNow();
    RunFor(2s);
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(LevelSystemTest, TheOrderedStartOfAnUnloadedSceneNeverRuns) {
    LoadScene(KCStr::GameScene);
    // Stops in the gap between the manager's start and the level's ordered start, so that the
    // unload has something pending to cancel.
    ASSERT_TRUE(RunUntil([] { return LevelManager::instance().started(); }));
    Scenes::Get().UnloadAllNow();
    RunFor(1s);
    EXPECT_EQ(CountLogged("Starting level"), 0);
}

// Pauses are counted per call and not per holder. The fixture paused twice, so one Resume from it
// and one from "advertisement" still leave one pause.
TEST_F(LevelSystemTest, TimeStandsUntilEveryPauseIsReleasedThenEasesBack) {
    PauseController pause;
    pause.Pause(this);
    pause.Pause(this);
    pause.Pause("advertisement");
    pause.Resume(this);
    pause.Resume("advertisement");
    RunFor(2s);
    EXPECT_EQ(Time::timeScale(), 0);

    pause.Resume(this);
    RunFor(500ms);
    // Half a second in, time is already at 0.75, so the return is quick at first and then slows
    // down.
    EXPECT_NEAR(Time::timeScale(), 0.75f, 0.02f);
    pause.Pause(this);
    RunFor(1s);
    // The new pause must also stop the return under way, which would otherwise lift the scale
    // above 0 again.
    EXPECT_EQ(Time::timeScale(), 0);
}

// There is no pause to release here, and still the scale of 0.5 goes back to 1 and listeners hear
// of it once.
TEST_F(LevelSystemTest, AResumeThatNobodyAskedForStillEasesTimeBack) {
    PauseController pause;
    int resumes = 0;
    pause.onResume.On(this, [&] { ++resumes; });
    Time::SetTimeScale(0.5f);
    pause.Resume("nobody");
    RunFor(1.1s);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(CountLogged("Game Resume"), 1);
}

TEST_F(LevelSystemTest, AFlagTurnsOnWithItsFirstHolderAndOffWithEveryLastRelease) {
    IsTutorialActiveRuntimeProperty tutorial;
    std::vector<bool> changes;
    tutorial.onChange.On(this, [&](bool on) { changes.push_back(on); });
    tutorial.On(this);
    tutorial.On("hint");
    tutorial.Off(this);
    EXPECT_TRUE(tutorial.value());
    tutorial.Off("hint");
    tutorial.Off("nobody");
    // The second holder causes no report. An Off that leaves no holder is reported even if the
    // flag was already off, hence the second false; listeners must bear the repetition.
    EXPECT_THAT(changes, ElementsAre(true, false, false));
}

TEST_F(LevelSystemTest, SlowMotionSlowsThePhysicsStepWithTimeAndComesBack) {
    SlowMotionController slowMotion;
    const struct {
        float asked, scale, step;
    } cases[]{{2, 1, 0.02f}, {0.5f, 0.5f, 0.01f}, {-1, 0, Time::DefaultFixedDeltaTime / 10}};
    for (const auto& row : cases) {
        slowMotion.ScaleTo(row.asked);
        EXPECT_EQ(Time::timeScale(), row.scale);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), row.step);
    }

    slowMotion.ScaleTo(1);
    // Half a second in, the scale is midway between 1 and 0.2, at 0.6. It has reached 0.2 at 1.5
    // seconds and is back at 1 by 2.6 without another call.
    slowMotion.ScaleTo(0.2f, 1, 0.5f);
    RunFor(0.5s);
    EXPECT_NEAR(Time::timeScale(), 0.6f, 0.02f);
    RunFor(1s);
    EXPECT_NEAR(Time::timeScale(), 0.2f, 0.001f);
    RunFor(1.1s);
    EXPECT_EQ(Time::timeScale(), 1);
}

}
}
