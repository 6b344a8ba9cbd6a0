/*
 * Checks what a level shows around the play itself: its theme, its progress slider and its rows of
 * step views. The theme tests boot a level with four recording themes and read a log that belongs
 * to the running app. The step tests need no level: they spawn a display, hand it a model through
 * Construct and let a builder create one view per step from a hidden sample. That order matters,
 * as the builder takes the number of steps from the model the display was given.
 */
#include "KorvaltCore.Game/Controllers/LevelThemeController.h"
#include "KorvaltCore.Game/Controllers/SeasonsController.h"
#include "KorvaltCore.Game/Controllers/StepProgressDisplayBuilder.h"
#include "KorvaltCore.Game/Models/LevelProgressModel.h"
#include "KorvaltCore.Game/Presenters/StepProgressPresenters.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "LevelSupport/LevelTest.h"
#include "UI/Slider.h"

namespace KorvaltCore::Game {
namespace {

using testing::ElementsAre;

/// What the themes of one app run did.
struct ThemeLog {
    // Holds the label and the saved level number of each applied theme in order, as in "Forest@4".
    std::vector<std::string> applied;
    std::vector<int> appliedIndexes;
    // Counts disposed theme copies, which shows whether a reload gets rid of the one it replaces.
    int disposed = 0;
};

/// A theme that notes itself, and proves it was injected.
class NotingTheme final : public KCTheme {
public:
    // Reads the label from the theme's content, so the four themes can share this one class.
    void Describe(Fields& fields) override { fields("label", label); }
    // The level number arrives only by injection. ApplyInternal reads through it, so a theme
    // applied without being injected could not write its entry.
    void Inject(Injector& inject) override { inject(levelNum); }
    void Dispose() override { ++App::Get<ThemeLog>().disposed; }

    std::string label;

private:
    void ApplyInternal() override {
        App::Get<ThemeLog>().applied.push_back(fmt::format("{}@{}", label, levelNum->value()));
    }

    Ref<LevelNumSaveProperty> levelNum;
};

// Stands for a game's own listener, which is told the index of the theme and not the theme itself.
class NotingApplier final : public Implements<Service, ILevelThemeApplier> {
public:
    void Apply(int themeIndex) override { App::Get<ThemeLog>().appliedIndexes.push_back(themeIndex); }
};

class ApplierInstaller final : public Installer {
    void InstallBindings() override { BindDefault<NotingApplier>(container); }
};

/// What a game with a level step display binds.
class LevelStepsInstaller final : public Installer {
    // Inactive displays are included so that one hidden at the start of the scene is bound as
    // well.
    void InstallBindings() override {
        container->BindComponentInScene<LevelStepDisplay>(/*includeInactive*/ true);
        BindDefault<LevelStepDisplayPresenter>(container);
    }
};

CONTENT_TYPE(LevelStepsInstaller);

CONTENT_TYPE(NotingTheme);
CONTENT_TYPE(ApplierInstaller);

class LevelThemeTest : public LevelTest {
protected:
    // Writes the theme contents first, because the configuration run at boot loads them by path.
    // The list is cleared before filling so that the indexes 0 to 3 mean exactly these four.
    LevelThemeTest() {
        for (const char* label : {"Beach", "Forest", "Snow", "City"}) {
            WriteContent(fmt::format("Themes/{}", label),
                         fmt::format(R"({{"type": "NotingTheme", "label": "{}"}})", label));
        }
        configure = [](GameCoreSettings& settings) {
            settings.themes.useThemes = true;
            settings.themes.levelThemesStep = IntPlatformDecoupledConfig(3);
            settings.themes.themes.clear();
            for (const char* label : {"Beach", "Forest", "Snow", "City"}) {
                settings.themes.themes.emplace_back(Resources::Load<KCTheme>(fmt::format("Themes/{}", label)));
            }
        };
    }
};

// The index is the level number divided by the step of 3, wrapped at the four themes: 11 / 3 = 3
// is the last one, and 12 / 3 = 4 wraps to 0.
TEST_F(LevelThemeTest, EveryThirdLevelTakesTheNextThemeAndTheListWrapsRound) {
    Boot();
    for (const auto& [levelNum, index] :
         std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {3, 1}, {5, 1}, {9, 3}, {11, 3}, {12, 0}, {14, 0}}) {
        EXPECT_EQ(LevelThemeController::ThemeIndex(levelNum), index) << levelNum;
    }
}

// Goes through a first boot, a reload at another level number and a level that brings its own
// theme.
TEST_F(LevelThemeTest, TheSceneAppliesAnInjectedCopyOfItsThemeAndTellsTheAppliers) {
    Boot(R"("components": {"ApplierInstaller": {}})");
    EXPECT_THAT(App::Get<ThemeLog>().applied, ElementsAre("Beach@0"));
    EXPECT_THAT(App::Get<ThemeLog>().appliedIndexes, ElementsAre(0));
    auto* controller = Resolve<LevelThemeController>();
    // The applied theme has to be a copy: injecting or disposing the loaded asset itself would
    // affect whoever loads it next.
    EXPECT_NE(controller->theme(), Resources::Load<KCTheme>("Themes/Beach"));

    // Level 4 gives 4 / 3 = 1, the second theme. The reload stays in the same app, so its log goes
    // on, and the Beach copy must have been disposed exactly once.
    Resolve<LevelNumSaveProperty>()->SetValue(4);
    level()->Restart();
    ASSERT_TRUE(RunUntilReloaded());
    EXPECT_THAT(App::Get<ThemeLog>().applied, ElementsAre("Beach@0", "Forest@4"));
    EXPECT_EQ(App::Get<ThemeLog>().disposed, 1);

    // A level's own theme wins; the appliers still hear the index of the level number.
    Restart();
    Boot(R"("components": {"ApplierInstaller": {}, "LevelTheme": {"theme": "Themes/City"}})");
    // The log starts empty again after the restart, while the saved level number 4 is kept. The
    // index told to the applier is therefore still 1, even though City stands at 3 in the list.
    EXPECT_THAT(App::Get<ThemeLog>().applied, ElementsAre("City@4"));
    EXPECT_THAT(App::Get<ThemeLog>().appliedIndexes, ElementsAre(1));
}

TEST_F(LevelThemeTest, AStepOfZeroIsAContentError) {
    GameCoreSettings::Themes themes;
    // Both values divide the level numbers into groups, so a zero is refused while the settings
    // are read. The bonus interval follows the same rule as the theme step.
    EXPECT_THROW(FromData(Data::Parse(R"({"useThemes": true, "levelThemesStep": 0})"), themes), DataError);
    GameCoreSettings::BonusLevels bonusLevels;
    EXPECT_THROW(FromData(Data::Parse(R"({"enable": true, "interval": 0})"), bonusLevels), DataError);

    // Set at run time it cannot stop the settings loading; the first theme stands.
    Boot();
    // Announced before the call that logs it. With a step of 0 there is no index to compute for
    // level 7, so the error is reported and index 0 is returned.
    ExpectError("levelThemesStep must be above 0");
    GameCoreSettings::def()->themes.levelThemesStep.SetRuntimeValue(0);
    EXPECT_EQ(LevelThemeController::ThemeIndex(7), 0);
}

// Switching seasons on with an ordinary collection is reported, but the level still boots. The
// controller is left without a step model, and the display in the scene, which has no sample
// either, must cope with that.
TEST_F(LevelThemeTest, SeasonsNeedACollectionWithSeasons) {
    ExpectError("Use LevelsCollectionWithSeasons or disable seasons feature.");
    configure = [](GameCoreSettings& settings) { settings.levels.enableSeasons = BoolPlatformDecoupledConfig(true); };
    Boot(R"("children": [{"name": "Seasons", "components": {"SeasonsProgressDisplay": {"_stepViewSample": null}}}])");
    EXPECT_EQ(Resolve<SeasonsController>()->stepModel(), nullptr);
}

TEST_F(LevelThemeTest, TheLevelStepDisplayShowsTheLevelsOwnSteps) {
    Boot(R"("components": {"LevelStepsInstaller": {}}, "children": [{"name": "Steps",
        "components": {"RectTransform": {}, "LevelStepDisplay": {"_stepViewSample": "@./Step"}},
        "children": [{"name": "Step", "components": {"RectTransform": {},
            "SimpleStepView": {"_imgSelected": "@.:Image", "_imgPassed": "@.:Image"}, "Image": {}}}]}])");
    auto* display = Find<LevelStepDisplay>("Steps");
    // The display must hold the very model of the level and not a copy, or later steps would not
    // reach it. The sample is hidden since it only serves as a pattern for the views.
    EXPECT_EQ(display->stepModel(), level()->stepModel().get());
    EXPECT_FALSE(display->stepViewSample()->sceneObject()->activeSelf());
}

TEST_F(LevelThemeTest, TheProgressDisplayFollowsTheModel) {
    configure = [](GameCoreSettings& settings) {
        settings.levels.enableLevelProgress = BoolPlatformDecoupledConfig(true);
    };
    Boot(R"("children": [{"name": "Progress", "components": {"RectTransform": {}, "Slider": {},
        "LevelProgressDisplay": {"_slider": "@.:Slider"}}}])");
    // The display is not touched directly; changing the model alone has to move the slider.
    Resolve<LevelProgressModel>()->SetProgress(0.4f);
    EXPECT_FLOAT_EQ(Find<Slider>("Progress")->value(), 0.4f);
}

class StepProgressTest : public AppTest {
protected:
    // Builds a display with a step sample that has two images, A and B, and a spare Selector
    // object. The caller names the display and view types as text and wires the view's fields to
    // the images; Display must match the named type, since it is what gets looked up afterwards.
    template <class Display>
    Display* SpawnDisplay(std::string_view display, std::string_view view, std::string_view images) {
        return Spawn(fmt::format(R"({{"components": {{"RectTransform": {{}}, "{}": {{"_stepViewSample": "@Step"}}}},
            "children": [{{"name": "Step", "components": {{"RectTransform": {{}}, "{}": {}}},
              "children": [{{"name": "A", "components": {{"RectTransform": {{}}, "Image": {{}}}}}},
                           {{"name": "B", "components": {{"RectTransform": {{}}, "Image": {{}}}}}}]}},
              {{"name": "Selector", "components": {{"RectTransform": {{}}, "Image": {{}}}}}}]}})",
                                 display, view, images))
            ->template GetComponent<Display>();
    }

    // The step counts from 0, so Model(2, 5) means the third of five steps is the current one.
    static std::shared_ptr<StepModel> Model(int step, int total) {
        auto model = std::make_shared<StepModel>();
        model->step.SetValue(step);
        model->total.SetValue(total);
        return model;
    }

    /// Each view's two images, as "AB" for both shown, "A-" for the first only.
    static std::vector<std::string> Shown(const StepProgressDisplay& display) {
        std::vector<std::string> shown;
        for (const auto& view : display.stepViews) {
            std::string pair;
            for (const char* image : {"A", "B"}) {
                // Looks at whether the image is enabled, not at its object, because that is what
                // the views switch.
                pair += view->transform()->Find(image)->sceneObject()->GetComponent<Image>()->enabled() ? image : "-";
            }
            shown.push_back(pair);
        }
        return shown;
    }
};

TEST_F(StepProgressTest, TheBuilderMarksStepsBehindAtAndAheadOfTheCurrentOne) {
    StepProgressDisplayBuilder<LevelStepDisplay> builder;
    auto* simple = SpawnDisplay<LevelStepDisplay>("LevelStepDisplay", "SimpleStepView",
                                                  R"({"_imgSelected": "@./A:Image", "_imgPassed": "@./B:Image"})");
    simple->Construct(Model(2, 5));
    builder.Build(*simple);
    // Steps 0 and 1 lie behind and show the passed image, step 2 shows the selected one, and the
    // two ahead show neither.
    EXPECT_THAT(Shown(*simple), ElementsAre("-B", "-B", "A-", "--", "--"));
    EXPECT_FALSE(simple->stepViewSample()->sceneObject()->activeSelf());

    auto* onOff = SpawnDisplay<LevelStepDisplay>("LevelStepDisplay", "SimpleOnOffStepView",
                                                 R"({"_imgOn": "@./A:Image", "_imgOff": "@./B:Image"})");
    onOff->Construct(Model(2, 5));
    builder.Build(*onOff);
    // This view has just two states, and the current step counts as not yet reached: only steps 0
    // and 1 are on.
    EXPECT_THAT(Shown(*onOff), ElementsAre("A-", "A-", "-B", "-B", "-B"));

    // A rebuild replaces the views.
    onOff->stepModel()->total.SetValue(3);
    builder.Build(*onOff);
    // The frame lets the removed views really go before the children are counted. What remains is
    // the sample, the selector and three new views; five old ones left over would show up here.
    Step();
    EXPECT_EQ(onOff->stepViews.size(), 3);
    EXPECT_EQ(onOff->transform()->childCount(), 2 + 3);
}

// The selector moves when the step changes, not when the views are built. It still sits under the
// display after Construct and after Build, and goes to the third view once the step becomes 2.
TEST_F(StepProgressTest, TheSelectorFollowsTheCurrentStepOnceTheViewsAreBuilt) {
    StepProgressDisplayBuilder<SeasonsProgressDisplay> builder;
    auto* display = Spawn(R"({"components": {"RectTransform": {},
        "SeasonProgressDisplayWithSelector": {"_stepViewSample": "@Step", "_imgSelector": "@Selector:Image"}},
        "children": [{"name": "Step", "components": {"RectTransform": {},
            "SimpleOnOffStepView": {"_imgOn": "@./On:Image", "_imgOff": "@./On:Image"}},
          "children": [{"name": "On", "components": {"RectTransform": {}, "Image": {}}}]},
          {"name": "Selector", "components": {"RectTransform": {}, "Image": {}}}]})")
                        ->GetComponent<SeasonProgressDisplayWithSelector>();
    auto model = Model(1, 4);
    display->Construct(model);
    auto* selector = display->transform()->Find("Selector");
    EXPECT_EQ(selector->parent(), display->transform());
    builder.Build(*display);
    EXPECT_EQ(selector->parent(), display->transform());
    model->step.SetValue(2);
    EXPECT_EQ(selector->parent(), display->stepViews[2]->transform());
    // Its position is reset under the new parent, so it sits right on the step and keeps no offset
    // from its old place.
    EXPECT_THAT(selector->localPosition(), IsAt(0, 0, 0));
}

// The pointer has to be found again after a rebuild, because the last step may then be another
// view.
TEST_F(StepProgressTest, TheBossPointerMarksTheLastStepOfTheSeasonOnceAfterEveryRebuild) {
    StepProgressDisplayBuilder<SeasonsProgressDisplay> builder;
    auto* display = Spawn(R"({"components": {"RectTransform": {},
        "SeasonsProgressDisplay": {"_stepViewSample": "@Step"},
        "BossSeasonStepProgressModule": {"_bossPointerSample": "@Boss:RectTransform"}},
        "children": [{"name": "Step", "components": {"RectTransform": {},
            "SimpleOnOffStepView": {"_imgOn": "@./On:Image", "_imgOff": "@./On:Image"}},
          "children": [{"name": "On", "components": {"RectTransform": {}, "Image": {}}}]},
          {"name": "Boss", "components": {"RectTransform": {"position": [0, 40]}, "Image": {}}}]})")
                        ->GetComponent<SeasonsProgressDisplay>();
    const auto* boss = display->GetComponent<BossSeasonStepProgressModule>();
    auto model = Model(1, 4);
    display->Construct(model);
    builder.Build(*display);
    ASSERT_EQ(boss->bossPointers().size(), 1);
    // With four steps the last view has index 3. The copy is centred on it, although the sample
    // itself stands 40 units up.
    EXPECT_EQ(boss->bossPointers()[0]->transform()->parent(), display->stepViews[3]->transform());
    EXPECT_THAT(boss->bossPointers()[0]->transform()->localPosition(), IsAt(0, 0, 0));
    EXPECT_FALSE(display->transform()->Find("Boss")->sceneObject()->activeSelf()) << "the sample stays hidden";

    model->total.SetValue(2);
    builder.Build(*display);
    // Needed before counting, so that objects removed by the rebuild are gone.
    Step();
    ASSERT_EQ(boss->bossPointers().size(), 1);
    EXPECT_EQ(boss->bossPointers()[0]->transform()->parent(), display->stepViews[1]->transform());
    int pointers = 0;
    for (const auto& view : display->stepViews) {
        // Each view has one child of its own, the On image, so whatever exceeds that is a pointer.
        // Counting over the views catches a leftover that the module no longer lists.
        pointers += view->transform()->childCount() - 1;
    }
    EXPECT_EQ(pointers, 1) << "the old pointers went with their steps or on their own";
}

}
}
