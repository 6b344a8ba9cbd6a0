#include "GameCore.GameScene/States/GameSceneStateMachine.h"
#include "KorvaltCore.Game/API/AdsInterfaces.h"
#include "KorvaltCore.Game/Configs/BoosterDataConfig.h"
#include "KorvaltCore.Game/Configs/KCTheme.h"
#include "KorvaltCore.Game/Controllers/BonusLevelsController.h"
#include "KorvaltCore.Game/Controllers/BoostersController.h"
#include "KorvaltCore.Game/Controllers/LevelEndWindowController.h"
#include "KorvaltCore.Game/Controllers/LevelThemeController.h"
#include "KorvaltCore.Game/Controllers/SeasonsController.h"
#include "KorvaltCore.Game/Controllers/SlideControlController.h"
#include "KorvaltCore.Game/Controllers/StepProgressDisplayBuilder.h"
#include "KorvaltCore.Game/LevelItems/FinishTriggerEnter.h"
#include "KorvaltCore.Game/LevelSystem/LevelsCollections.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Models/AdResultModels.h"
#include "KorvaltCore.Game/Views/UI/Controls/BoosterButtons.h"
#include "KorvaltCore.Game/Views/UI/RVOfferPanel.h"
#include "KorvaltCore.Game/Views/UI/Windows/BonusLevelWindows.h"
#include "KorvaltCore.Game/Views/UI/Windows/LevelEndWindows.h"
#include "KorvaltCore.IdleArcade/Controllers/ObjectContext/MiniGameController.h"
#include "KorvaltCore.IdleArcade/LevelItems/MiniGames/MiniGameView.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "LevelSupport/ScriptedRvRunner.h"
#include "Physics/Collider.h"
#include "StoreTest.h"

namespace GameCore::GameScene {
namespace {

/// A sprint: it counts its runs.
class SprintRunner final : public Implements<Service, IBoosterRunner> {
public:
    const std::string& id() const override { return _id; }
    TheSignalBool& onActivityChange() override { return _onActivityChange; }
    bool IsAvailable() const override { return true; }
    void Run(const BoosterDataConfig&) override { ++runs; }

    int runs = 0;

private:
    std::string _id = "Sprint";
    TheSignalBool _onActivityChange;
};

/// The player: the one who can finish the level.
class FlagsFinisher final : public Component, public IFinisher {};

/// The level's rule for its finish line: whoever reaches it wins the level.
class FinishWinsController final : public Implements<ControllerInternal, IInitializable> {
public:
    void Initialize() override {
        hub->Get<KCSgnl::FinishTriggerSignals::Reached>().On(this, [this](IFinisher*) { level->Win(); });
    }
};

/// A hole in the floor: a finisher who walks in fails the level, every time.
class FlagsPit final : public LevelItem, public IContactListener {
public:
    void OnTriggerEnter(Collider* other) override {
        if (other->GetComponentInParent<IFinisher>() && level()) {
            level()->Fail();
        }
    }
};

/// A theme that counts the levels it was put on.
class FlagsTheme final : public KCTheme {
public:
    int applied = 0;

private:
    void ApplyInternal() override { ++applied; }
};

/// One season that holds every level.
class OneSeasonLevels final : public StoryLevelsCollectionWithSeasons {
public:
    void Describe(Fields& fields) override { fields("_levelsRef", _levelsRef); }
    const std::vector<AssetReference>& levelsRef() const override { return _levelsRef; }
    std::vector<AssetReference> GetLoopableLevelsRef() const override { return _levelsRef; }
    std::vector<AssetReference> GetLevelRefsBySeason(std::string_view) const override { return _levelsRef; }
    std::string GetSeasonForLevelIndex(int) const override { return "Hall"; }
    int GetSeasonIndex(int) const override { return 0; }
    int GetLevelIndexInSeason(int levelIndex) const override {
        return levelIndex % static_cast<int>(_levelsRef.size());
    }

private:
    std::vector<AssetReference> _levelsRef;
};

class FlagsLevelInstaller final : public Installer {
    void InstallBindings() override {
        BindDefault<ScriptedRvRunner>(container);
        BindDefault<SprintRunner>(container);
        BindDefault<FinishWinsController>(container);
        // The store has no seasons and no bonus levels, so it leaves the season display's builder and the level's
        // end windows, through which a bonus level ends, to the level that has them.
        BindDefault<StepProgressDisplayBuilder<SeasonsProgressDisplay>>(container);
        BindDefault<LevelEndWindowController>(container);
    }
};

/// The simplest mini-game there is: it plays until the exit button.
class PuzzleController final : public MiniGameController<MiniGameView> {};

class PuzzleInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields("_view", _view); }
    void InstallBindings() override {
        container->BindInstance(_view.get());
        BindDefault<PuzzleController>(container);
    }

private:
    Ref<MiniGameView> _view;
};

CONTENT_TYPE(FlagsFinisher);
CONTENT_TYPE(FlagsPit);
CONTENT_TYPE(FlagsTheme);
CONTENT_TYPE(OneSeasonLevels);
CONTENT_TYPE(FlagsLevelInstaller);
CONTENT_TYPE(PuzzleInstaller);

const Vector2 Finger{270, 300};
const Vector3 PuzzleSpot{3, 0, -2};
const Vector3 PitSpot{-2, 0, -1};
const Vector3 BesideThePit{0.5f, 0, -1};
const Vector3 FinishSpot{0, 0, -4};

/// The fixture store as a level with every optional feature of the level framework on: bonus levels after the first,
/// a booster, revive and skip on the dark fail screen, level progress, themes, seasons, slide control, the complexity
/// tuner, the level cheats, and a mini-game in the hall with its exit button. The level is failed by walking into a pit
/// and won by walking over a finish line.
class EveryFlagLevelTest : public StoreTest {
protected:
    EveryFlagLevelTest() {
        constexpr const char* Extras = R"("components": {"FlagsLevelInstaller": {}, "MiniGamesInstaller": {}},
            "overrides": {"Player": {"components": {"FlagsFinisher": {}}}},
            "children": [
              {"name": "Pit", "position": [-2, 0, -1], "components": {"FlagsPit": {},
                  "BoxCollider": {"isTrigger": true, "size": [1.4, 1, 1.4], "center": [0, 0.5, 0]}}},
              {"name": "Finish", "position": [0, 0, -4], "components": {"FinishTriggerEnter": {},
                  "BoxCollider": {"isTrigger": true, "size": [1.4, 1, 1.4], "center": [0, 0.5, 0]}}},
              {"name": "Puzzle", "position": [3, 0, -2], "components": {
                  "ObjectContext": {}, "PuzzleInstaller": {"_view": "@Puzzle:MiniGameView"},
                  "BoxCollider": {"isTrigger": true, "size": [1.4, 1, 1.4], "center": [0, 0.5, 0]},
                  "MiniGameView": {"_vCam": "@Puzzle/Camera:VirtualCamera"}, "InteractMiniGame": {}},
               "children": [{"name": "Camera", "position": [0, 6, -5], "rotation": [45, 0, 0],
                             "components": {"VirtualCamera": {"priority": 0}}}]},
              {"name": "Hud", "layer": "UI", "components": {"RectTransform": {}, "Canvas": {"sortingOrder": 5}, "CanvasScaler": {}},
               "children": [
                 {"name": "Exit", "template": "Templates/UI/IconButton", "with": {"icon": "Icons/Close"},
                  "components": {"RectTransform": {"anchor": "TopLeft", "position": [120, -260], "size": 160},
                                 "ButtonExitMiniGame": {"_btn": "@Hud/Exit:Button"},
                                 "SceneBinding": {"_components": ["@Hud/Exit:ButtonExitMiniGame"], "_context": "Scene"}}},
                 {"name": "Season", "components": {"RectTransform": {"anchor": "Top", "position": [0, -380], "size": [300, 40]},
                      "SeasonsProgressDisplay": {"_stepViewSample": "@Hud/Season/Step"}},
                  "children": [{"name": "Step", "components": {"RectTransform": {"size": 40},
                      "SimpleOnOffStepView": {"_imgOn": "@Hud/Season/Step:Image", "_imgOff": "@Hud/Season/Step:Image"}, "Image": {}}}]},
                 {"name": "Progress", "template": "Templates/UI/ProgressBar",
                  "components": {"RectTransform": {"anchor": "Top", "position": [0, -300]},
                                 "LevelProgressDisplay": {"_slider": "@Hud/Progress:Slider"}}},
                 {"name": "Sprint", "template": "Templates/UI/Button", "with": {"label": "1"},
                  "components": {"RectTransform": {"anchor": "BottomRight", "position": [-200, 420], "size": [260, 140]},
                                 "BoosterRunButton": {"_txtAmount": "@Hud/Sprint/Face/Label:Text", "_dataConfig": "Boosters/Sprint"}}}]}])";
        WriteContent("EveryFlagLevel", fmt::format(R"({{"template": "FixtureLevel", {}}})", Extras));
        WriteContent("EveryFlagBonus", R"({"template": "EveryFlagLevel",
            "components": {"Level": {"_storyLevel": false, "_levelName": "Bonus"}}})");
        WriteContent("EveryFlagLevels", R"({"type": "OneSeasonLevels", "_levelsRef": ["EveryFlagLevel"]})");
        WriteContent("Themes/Hall", R"({"type": "FlagsTheme"})");
        WriteContent("EveryFlagBonuses",
                     R"({"type": "SimpleStoryLevelsCollection", "_levelsRef": ["EveryFlagBonus"]})");
        WriteContent("Boosters/Sprint", R"({"type": "BoosterDataConfig", "id": "Sprint", "label": "Sprint",
            "description": "Run faster for a while.", "earnAmount": 2, "startAmount": 1})");
        configure = [](GameCoreSettings& settings) {
            settings.levels.storyLevelsCollection = Resources::Load<OneSeasonLevels>("EveryFlagLevels");
            settings.levels.enableSeasons = BoolPlatformDecoupledConfig(true);
            settings.themes.useThemes = true;
            settings.themes.levelThemesStep = IntPlatformDecoupledConfig(1);
            settings.themes.themes = {Resources::Load<KCTheme>("Themes/Hall")};
            settings.controls.enableSlideControl = true;
            settings.levels.enableSkip = BoolPlatformDecoupledConfig(true);
            settings.levels.enableLevelProgress = BoolPlatformDecoupledConfig(true);
            settings.levels.enableCheatPanel = true;
            settings.gameComplexityTuner.enable = BoolPlatformDecoupledConfig(true);
            settings.gameComplexityTuner.rankToBias = {{UserRank::Newbie, 0.2f},
                                                       {UserRank::Trainee, 0.4f},
                                                       {UserRank::Virtuoso, 0.6f},
                                                       {UserRank::Expert, 0.8f},
                                                       {UserRank::Hacker, 1}};
            settings.bonusLevels.enable = BoolPlatformDecoupledConfig(true);
            settings.bonusLevels.startFrom = IntPlatformDecoupledConfig(2);
            settings.bonusLevels.interval = IntPlatformDecoupledConfig(2);
            settings.bonusLevels.collection = Resources::Load<SimpleStoryLevelsCollection>("EveryFlagBonuses");
            settings.boosters.enable = BoolPlatformDecoupledConfig(true);
            settings.boosters.dataConfigs = {Resources::Load<BoosterDataConfig>("Boosters/Sprint")};
            settings.revive.enable = BoolPlatformDecoupledConfig(true);
            settings.revive.startFromLevel = IntPlatformDecoupledConfig(0);
            settings.ads.placementNames.rvRevive = "revive";
            settings.ads.placementNames.rvLevelFail = "skip";
            settings.uiWindows.templateRefs.push_back(
                {"LevelDarkFail", AssetReference("Templates/UI/Windows/LevelDarkFail")});
        };
    }

    /// Boots, notes every state the scene's machine enters from then on, and fails on the dark screen.
    void BootNoting() {
        BootStore();
        NoteStates();
    }
    void NoteStates() {
        states.clear();
        hub().Get<KCSgnl::StateMachineSignals::Switch>().On(this,
                                                            [this](State* state) { states.emplace_back(state->id()); });
        Resolve<LevelEndWindowController>()->failWindowId = "LevelDarkFail";
    }
    std::string_view state() const { return Resolve<GameSceneStateMachine>()->state()->id(); }
    ScriptedRvRunner& videos() const { return *Resolve<ScriptedRvRunner>(); }
    template <class T>
    T* Window() const {
        return Scenes::Get().FindComponent<T>(/*includeInactive*/ false);
    }
    /// Until the window is there and its buttons have come in.
    template <class T>
    [[nodiscard]] bool RunUntilShown() {
        return RunUntil([this] { return Window<T>() != nullptr; }, 3s) && (RunFor(1.5s), true);
    }
    [[nodiscard]] bool RunUntilReloadedAndNoting() {
        if (!RunUntilReloaded()) {
            return false;
        }
        RunFor(1.5s);
        NoteStates();
        return true;
    }

    /// Walks the player towards `target` with the joystick, as a finger would, until play has ended; false if it does
    /// not end within ten seconds.
    [[nodiscard]] bool WalkUntilPlayEnds(Vector3 target) {
        Gestures::JoystickFinger finger;
        for (int frame = 0; frame < 60 * 10 && state() != "End"; ++frame) {
            Vector3 away = target - player()->transform()->position();
            away.y = 0;
            finger.Steer(glm::length(away) > 0.05f ? glm::normalize(away) : Vector3(0, 0, 0));
        }
        finger.Lift();
        return state() == "End";
    }

    std::vector<std::string> states;
};

TEST_F(EveryFlagLevelTest, ALevelPlaysThroughAMiniGameABoosterARevivalASkipABonusLevelAndAWin) {
    BootNoting();
    EXPECT_EQ(state(), "Start");
    // Themes, seasons and slide control are on with the rest.
    auto* theme = dynamic_cast<FlagsTheme*>(Resolve<LevelThemeController>()->theme());
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->applied, 1);
    const auto& season = Resolve<SeasonsController>()->stepModel();
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->step.value(), 0);
    EXPECT_EQ(season->total.value(), 1);
    EXPECT_NE(Resolve<SlideControlController>(), nullptr);
    Gestures::TapAt(Finger);
    EXPECT_EQ(state(), "Play");

    // The mini-game: walking onto it switches to its camera and hides the player; its exit button brings both back.
    auto* puzzle = Find<MiniGameView>("Puzzle");
    ASSERT_TRUE(WalkTo(PuzzleSpot, 0.5f));
    ASSERT_TRUE(RunUntil([&] { return state() == "MiniGame"; }, 2s));
    ASSERT_TRUE(RunUntil([&] { return puzzle->playing(); }, 3s));
    EXPECT_FLOAT_EQ(player()->transform()->localScale().x, 0);
    auto* exit = Find<Button>("Hud/Exit");
    RunFor(1s); // the exit button comes in
    ASSERT_TRUE(Gestures::Tap(exit));
    EXPECT_EQ(state(), "Play");
    EXPECT_FALSE(puzzle->playing());
    EXPECT_FLOAT_EQ(player()->transform()->localScale().x, 1);
    RunFor(2s);
    EXPECT_FALSE(exit->sceneObject()->activeSelf());

    // The booster: one to spend, and its button spends it.
    auto* sprint = Find<BoosterRunButton>("Hud/Sprint");
    ASSERT_TRUE(Gestures::Tap(sprint));
    EXPECT_EQ(Resolve<SprintRunner>()->runs, 1);
    EXPECT_EQ(Resolve<BoostersController>()->GetAmount("Sprint"), 0);
    EXPECT_FALSE(sprint->GetComponent<Button>()->interactable);

    // Walking into the pit ends play on the dark screen, and a watched video revives.
    ASSERT_TRUE(WalkUntilPlayEnds(PitSpot));
    ASSERT_TRUE(RunUntilShown<LevelDarkFailWindow>());
    EXPECT_EQ(state(), "End");
    ASSERT_TRUE(Gestures::Tap(Window<LevelDarkFailWindow>()->panel()->btnRV()));
    videos().Close(true);
    EXPECT_EQ(state(), "Play");
    RunFor(1s);
    EXPECT_FALSE(Window<LevelDarkFailWindow>());

    // Out of the pit and in again: the second fail is skipped for another video.
    ASSERT_TRUE(WalkTo(BesideThePit, 0.5f));
    EXPECT_EQ(state(), "Play");
    ASSERT_TRUE(WalkUntilPlayEnds(PitSpot));
    ASSERT_TRUE(RunUntilShown<LevelDarkFailWindow>());
    ASSERT_TRUE(Gestures::Tap(Window<LevelDarkFailWindow>()->btnSkipInRevivePanel()));
    videos().Close(true);
    EXPECT_THAT(videos().placements, testing::ElementsAre("revive", "skip"));
    EXPECT_THAT(states, testing::ElementsAre("Play", "MiniGame", "Play", "End", "Play", "End"));
    ASSERT_TRUE(RunUntilReloadedAndNoting());
    EXPECT_EQ(LevelManager::instance().levelNumSaveProperty.value(), 1);

    // On its turn the bonus level is offered, played and won.
    ASSERT_TRUE(RunUntilShown<BasicBonusLevelWindow>());
    ASSERT_TRUE(Gestures::Tap(Window<BasicBonusLevelWindow>()->rvOfferPanel()->btnContinue()));
    ASSERT_TRUE(RunUntilReloadedAndNoting());
    EXPECT_EQ(level()->levelName(), "Bonus");
    Gestures::TapAt(Finger);
    ASSERT_TRUE(WalkUntilPlayEnds(FinishSpot));
    ASSERT_TRUE(RunUntilShown<LevelEndWindow>());
    EXPECT_EQ(Window<LevelEndWindow>()->transform()->Find("Banner/Caption")->GetComponent<Text>()->text(),
              "Bonus complete!");
    EXPECT_THAT(states, testing::ElementsAre("Play", "End"));
    ASSERT_TRUE(Gestures::Tap(Window<LevelEndWindow>()));
    ASSERT_TRUE(RunUntilReloadedAndNoting());
    EXPECT_NE(level()->levelName(), "Bonus");

    // And the story level is won.
    Gestures::TapAt(Finger);
    ASSERT_TRUE(WalkUntilPlayEnds(FinishSpot));
    ASSERT_TRUE(RunUntilShown<LevelWinWindow>());
    ASSERT_TRUE(Gestures::Tap(Window<LevelWinWindow>()));
    ASSERT_TRUE(RunUntilReloaded());
    EXPECT_EQ(LevelManager::instance().levelNumSaveProperty.value(), 2);
}

}
}
