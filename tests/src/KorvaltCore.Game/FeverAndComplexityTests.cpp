/*
 * Exercises two controllers that react to how a level is played. The fever meter fills by actions,
 * burns down once full and freezes on a win; a recording view keeps what the controller showed.
 * The complexity tuner keeps a saved bias that fails shrink and wins pull towards the share of
 * points collected, and that bias gives the user's rank. Activators in the level then show or hide
 * objects by rank when the scene loads.
 */
#include "KorvaltCore.Game/Controllers/FeverController.h"
#include "KorvaltCore.Game/Controllers/GameComplexityTunerControllers.h"
#include "KorvaltCore.Game/Settings/FeverSettings.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "LevelSupport/LevelTest.h"

namespace KorvaltCore::Game {
namespace {

/// Remembers what the fever showed it.
class RecordingFeverView final : public Implements<Service, IFeverView> {
public:
    void SetAmount(float value, float, float) override { amount = value; }
    void SetState(FeverState value) override { states.push_back(value); }

    // Starts below anything the tests expect of the meter, so a view that was never told an amount
    // stands out.
    float amount = -1;
    std::vector<FeverState> states;
};

/// What a game with a fever binds.
class FeverLevelInstaller final : public Installer {
    void InstallBindings() override {
        BindDefault<FeverController>(container);
        // Bound under its own type as well as its interface, so the controller can ask for an
        // IFeverView while the test resolves the same object to read its records.
        container->BindInstance(std::make_shared<RecordingFeverView>()).AsSelfAndInterfaces();
    }
};

CONTENT_TYPE(FeverLevelInstaller);

class FeverTest : public LevelTest {
protected:
    void SetUp() override { Boot(R"("components": {"FeverLevelInstaller": {}})"); }

    FeverController& fever() const { return *Resolve<FeverController>(); }
    RecordingFeverView& view() const { return *Resolve<RecordingFeverView>(); }
};

TEST_F(FeverTest, TenActionsStartAFeverThatBurnsTheMeterDownAndThenGainingResumes) {
    // Each action adds 0.1, so the tenth fills the meter to 1 and starts the fever.
    for (int action = 0; action < 10; ++action) {
        fever().Gain();
    }
    EXPECT_EQ(fever().state(), FeverState::Fever);
    EXPECT_FLOAT_EQ(view().amount, 1);
    // An action during the fever adds nothing: one second later the meter is near 0.5, as the burn
    // alone would leave it.
    fever().Gain();
    RunFor(1s);
    EXPECT_EQ(fever().state(), FeverState::Fever);
    EXPECT_NEAR(fever().amount(), 0.5f, 0.02f);

    // A full meter burns for two seconds at 0.5 a second, so 2.1 seconds in all lie just past the
    // end.
    RunFor(1.1s);
    EXPECT_EQ(fever().state(), FeverState::Gain);
    EXPECT_FLOAT_EQ(fever().amount(), 0);
    EXPECT_THAT(view().states, testing::ElementsAre(FeverState::Gain, FeverState::Fever, FeverState::Gain));
    fever().Gain();
    EXPECT_FLOAT_EQ(fever().amount(), 0.1f);
}

TEST_F(FeverTest, TheMeterDrainsWithoutActionsDownToItsMinimum) {
    for (int action = 0; action < 5; ++action) {
        fever().Gain();
    }
    RunFor(1s);
    // Five actions give 0.5, and a second without any takes 0.2 away. Two more seconds would carry
    // it past the minimum, where it must stop.
    EXPECT_NEAR(fever().amount(), 0.3f, 0.01f);
    RunFor(2s);
    EXPECT_FLOAT_EQ(fever().amount(), FeverSettings::def()->amountMin);
}

TEST_F(FeverTest, AWinStopsTheFeverAtOnceWhereItIs) {
    for (int action = 0; action < 10; ++action) {
        fever().Gain();
    }
    // Half a second of burning leaves about 0.75, well away from both ends, so a frozen meter
    // cannot be mistaken for an empty or a full one.
    RunFor(0.5s);
    level()->Win();
    const float left = fever().amount();
    RunFor(2s);
    EXPECT_EQ(fever().state(), FeverState::Stop);
    EXPECT_FLOAT_EQ(fever().amount(), left);
    EXPECT_GT(left, 0.5f);
    fever().Gain();
    EXPECT_FLOAT_EQ(fever().amount(), left);
}

/// Reports a fixed share of points.
class FixedWatcher final : public Implements<Service, IWatcherGameComplexityTuner> {
public:
    Points GetPoints() override { return points; }
    // Read afresh at each GetPoints, so a test can change the share between wins without
    // registering again.
    Points points;
};

class ComplexityTunerTest : public LevelTest {
protected:
    ComplexityTunerTest() {
        // Ranks rise with the bias. The tests hold 0.6 to be Virtuoso, right at its own entry, and
        // 0.75 to be Expert, although that is under Expert's 0.8.
        configure = [](GameCoreSettings& settings) {
            auto& tuner = settings.gameComplexityTuner;
            tuner.enable = BoolPlatformDecoupledConfig(true);
            tuner.rankToBias = {{UserRank::Newbie, 0.2f},
                                {UserRank::Trainee, 0.4f},
                                {UserRank::Virtuoso, 0.6f},
                                {UserRank::Expert, 0.8f},
                                {UserRank::Hacker, 1}};
        };
    }

    // A fragment of level JSON whose "Shortcut" child is shown only to users of rank Expert or
    // above.
    static constexpr std::string_view ExpertOnlyLevel =
        R"("children": [{"name": "Shortcut", "components": {"SceneObjectActivatorByUserRankGCT":
            {"_activateWhenUserRank": "GreatEqual", "_rank": "Expert"}}}])";

    float savedBias() const { return Resolve<GameComplexityTunerBiasSaveProperty>()->value(); }
    // Sends the signal straight to the hub without calling the level's own methods, so one test
    // can repeat it as often as it likes.
    void Fail() const { hub().Get<KCSgnl::LevelSignals::Fail>().Dispatch(level()); }
    void Win() const { hub().Get<KCSgnl::LevelSignals::Win>().Dispatch(level()); }
};

TEST_F(ComplexityTunerTest, FailsShrinkTheBiasInRoundedStepsThatNeverReachZero) {
    Boot();
    EXPECT_FLOAT_EQ(savedBias(), 1);
    std::vector<float> biases;
    for (int fail = 0; fail < 3; ++fail) {
        Fail();
        biases.push_back(savedBias());
    }
    // Each fail multiplies by 0.75 and keeps three decimals: 0.5625 becomes 0.562, and 0.562 *
    // 0.75 = 0.4215 becomes 0.421.
    EXPECT_THAT(biases, testing::ElementsAre(0.75f, 0.562f, 0.421f));
    for (int fail = 0; fail < 40; ++fail) {
        Fail();
    }
    // At 0.002 the product 0.0015 rounds back to 0.002, so further fails change nothing.
    EXPECT_FLOAT_EQ(savedBias(), 0.002f);
}

TEST_F(ComplexityTunerTest, WinsMoveTheBiasHalfwayToTheShareCollected) {
    Boot();
    auto* tuner = Resolve<GameComplexityTunerCalculateController>();
    // No watcher: a win tells nothing.
    Win();
    EXPECT_FLOAT_EQ(savedBias(), 1);

    auto watcher = std::make_shared<FixedWatcher>();
    tuner->RegisterWatcher(*watcher);
    watcher->points = {6, 10};
    Win();
    // 6 of 10 points is a share of 0.6, and halfway from 1 lies 0.8. The fail then gives 0.8 *
    // 0.75 = 0.6, and a win with 9 of 10 gives (0.6 + 0.9) / 2 = 0.75.
    EXPECT_FLOAT_EQ(savedBias(), 0.8f);
    Fail();
    EXPECT_FLOAT_EQ(savedBias(), 0.6f);
    watcher->points = {9, 10};
    Win();
    EXPECT_FLOAT_EQ(savedBias(), 0.75f);
    EXPECT_EQ(GameComplexityTunerActivateController::GetUserRank(0.75f), UserRank::Expert);
    EXPECT_EQ(GameComplexityTunerActivateController::GetUserRank(0.6f), UserRank::Virtuoso);
}

TEST_F(ComplexityTunerTest, ALevelShowsWhatItsActivatorsAllowTheUsersRank) {
    struct Case {
        float bias;
        bool shown;
    };
    Boot(ExpertOnlyLevel);
    for (const auto& [bias, shown] : {Case{1, true}, Case{0.75f, true}, Case{0.6f, false}}) {
        SCOPED_TRACE(bias);
        Resolve<GameComplexityTunerBiasSaveProperty>()->SetValue(bias);
        // The restart comes after the new bias is saved, so that the reloaded scene's activators
        // see it.
        level()->Restart();
        ASSERT_TRUE(RunUntilReloaded());
        EXPECT_EQ(level()->transform()->Find("Shortcut")->sceneObject()->activeSelf(), shown);
    }
}

TEST_F(ComplexityTunerTest, ALevelThatOptsOutRunsWithoutTheTunerAndHidesItsActivators) {
    // The level fragment goes in as an argument, so its braces need no doubling; only those in the
    // format string do.
    Boot(fmt::format(R"("components": {{"LevelGCTDisable": {{}}}}, {})", ExpertOnlyLevel));
    EXPECT_EQ(container().TryResolve<GameComplexityTunerCalculateController>(), nullptr);
    EXPECT_EQ(container().TryResolve<GameComplexityTunerActivateController>(), nullptr);
    // The bias is still 1, which would show the shortcut if the tuner ran, so it is the opt-out
    // that hides it.
    EXPECT_FALSE(level()->transform()->Find("Shortcut")->sceneObject()->activeSelf());
    Fail();
    EXPECT_FLOAT_EQ(savedBias(), 1);
}

}
}
