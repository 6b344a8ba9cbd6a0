/*
 * Boots a level with one booster, "Speed", and follows its amount from the settings through the
 * save to the run button. A counting runner stands at the end of the path and records each run
 * that reaches it, so a test can tell a spent booster from a refused one. A click sound notes the
 * run count at the moment it plays, which shows the order of the two. Tests set startAmount and
 * enable before Start, because the settings are built from them during boot.
 */
#include "KorvaltCore.Game/Controllers/BoostersController.h"
#include "KorvaltCore.Game/Views/UI/Containers.h"
#include "KorvaltCore.Game/Views/UI/Controls/BoosterButtons.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "LevelSupport/LevelTest.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::Game {
namespace {

/// A booster that counts its runs, and can be made unavailable.
class CountingRunner final : public Implements<Service, IBoosterRunner> {
public:
    const std::string& id() const override { return _id; }
    TheSignalBool& onActivityChange() override { return _onActivityChange; }
    bool IsAvailable() const override { return available; }
    // Keeping the strength rather than a bare count lets a test check both how often the booster
    // ran and with which config value.
    void Run(const BoosterDataConfig& config) override { strengths.push_back(config.value); }

    void SetAvailable(bool value) {
        // The field changes before the signal goes out, so a listener that asks IsAvailable in its
        // handler gets the new answer.
        available = value;
        _onActivityChange.Dispatch(value);
    }

    bool available = true;
    std::vector<float> strengths;

private:
    std::string _id = "Speed";
    TheSignalBool _onActivityChange;
};

/// A click sound that notes how many runs the booster had when it played.
class NotingClickSound final : public Implements<Service, IButtonUiClickSfxPlayer> {
public:
    void Inject(Injector& inject) override { inject(runner); }
    void Play() override { runsWhenPlayed.push_back(runner->strengths.size()); }

    Ref<CountingRunner> runner;
    std::vector<size_t> runsWhenPlayed;
};

class BoosterRunnerInstaller final : public Installer {
    void InstallBindings() override {
        BindDefault<CountingRunner>(container);
        BindDefault<NotingClickSound>(container);
    }
};

// Lets the level's JSON name the installer as a component, which is how Start brings it in.
CONTENT_TYPE(BoosterRunnerInstaller);

class BoostersTest : public LevelTest {
protected:
    BoostersTest() {
        // The lambda holds this and reads startAmount and enable when it is called, not when the
        // fixture is built. The booster's content has to be written before the Load below asks for
        // it.
        configure = [this](GameCoreSettings& settings) {
            WriteContent("Boosters/Speed", fmt::format(R"({{"type": "BoosterDataConfig", "id": "Speed",
                "label": "Speed", "startAmount": {}, "value": 1.5}})",
                                                       startAmount));
            settings.boosters.enable = BoolPlatformDecoupledConfig(enable);
            settings.boosters.dataConfigs = {Resources::Load<BoosterDataConfig>("Boosters/Speed")};
        };
    }

    void Start() {
        Boot(R"("components": {"BoosterRunnerInstaller": {}})");
        RunFor(2s); // until the scene's cover has gone
    }

    BoostersController& boosters() const { return *Resolve<BoostersController>(); }
    CountingRunner& runner() const { return *Resolve<CountingRunner>(); }

    BoosterRunButton* AddButton() {
        // The template's label starts as "0", so any "x1" read later was written by the button
        // itself.
        SceneObject* element = Spawn(R"({"template": "Templates/UI/Button", "with": {"label": "0"},
            "components": {"BoosterRunButton": {"_txtAmount": "@Face/Label:Text", "_dataConfig": "Boosters/Speed"}}})",
                                     Find<MainCanvas>()->transform());
        // The spawned tree is handed to the container here, so that the button gets its
        // dependencies before a test uses it.
        container().InjectTree(*element);
        return element->GetComponent<BoosterRunButton>();
    }

    int startAmount = 1;
    bool enable = true;
};

TEST_F(BoostersTest, AFreshSaveGivesTheStartAmountOnce) {
    startAmount = 2;
    Start();
    EXPECT_EQ(boosters().GetAmount("Speed"), 2);
    boosters().Run("Speed");
    // A changed start amount must not touch an existing save: 2 given less 1 run leaves 1, not 5.
    startAmount = 5;
    Reboot();
    EXPECT_EQ(boosters().GetAmount("Speed"), 1);
}

TEST_F(BoostersTest, RunningSpendsOneThroughTheRunnerUntilNoneIsLeft) {
    Start();
    std::vector<std::string> ran;
    hub().Get<KCSgnl::BoosterSignals::Run>().On(this, [&](const std::string& id) { ran.push_back(id); });
    boosters().Run("Speed");
    EXPECT_EQ(boosters().GetAmount("Speed"), 0);
    EXPECT_THAT(runner().strengths, testing::ElementsAre(1.5f));
    EXPECT_THAT(ran, testing::ElementsAre("Speed"));

    // Expected errors are announced before the call that logs them. A known booster with nothing
    // left gives one error, an unknown one gives two: no booster and no data config.
    ExpectError("Not enough amount of booster Speed");
    boosters().Run("Speed");
    ExpectError("Has not such booster Magnet");
    ExpectError("Has not such booster data config Magnet");
    boosters().Run("Magnet");
    // Neither refused call reached the runner or raised the Run signal, so both counts stay at the
    // one good run.
    EXPECT_EQ(runner().strengths.size(), 1);
    EXPECT_EQ(ran.size(), 1);
}

TEST_F(BoostersTest, TheRunButtonShowsTheAmountAndTakesTapsOnlyWhileTheBoosterCanRun) {
    Start();
    auto* button = AddButton();
    // Looks the text up again at each call, so it gives what is shown now and not a copy from
    // before the tap.
    const auto label = [&] { return button->GetComponentInChildren<Text>()->text(); };
    EXPECT_EQ(label(), "x1");
    runner().SetAvailable(false);
    EXPECT_FALSE(button->btn()->interactable);
    runner().SetAvailable(true);
    EXPECT_TRUE(button->btn()->interactable);

    ASSERT_TRUE(Gestures::Tap(button));
    EXPECT_EQ(runner().strengths.size(), 1);
    EXPECT_THAT(Resolve<NotingClickSound>()->runsWhenPlayed, testing::ElementsAre(1)); // after the run
    EXPECT_EQ(label(), "x0");
    // The runner is still available here; it is the amount of 0 that switches the button off.
    EXPECT_FALSE(button->btn()->interactable);
}

TEST_F(BoostersTest, WithoutBoostersTheButtonHides) {
    enable = false;
    Start();
    EXPECT_FALSE(AddButton()->sceneObject()->activeSelf());
}

}
}
