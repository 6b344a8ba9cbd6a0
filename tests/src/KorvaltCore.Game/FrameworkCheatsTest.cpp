/*
 * Operates the cheat panel as a user would, by tapping controls found by the text they show, and
 * checks what changed in the game. A bare panel passes the debug GUI's draw call on to its
 * entries, and small fakes stand in for the remote config service and the command console. Buttons
 * that restart the level replace the scene, so the tests wait for the reload before pressing on.
 * Money, level number, A/B test variants and performance switches are covered in turn.
 */
#include "DebugUI/DebugGui.h"
#include "KorvaltCore.Game/API/ICheatPanelGUI.h"
#include "KorvaltCore.Game/API/IDebugLogConsole.h"
#include "KorvaltCore.Game/Controllers/AbTestController.h"
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "KorvaltCore.Game/RemoteConfig/ConfigProperties.h"
#include "LevelSupport/LevelTest.h"
#include "Rendering/Light.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::Game {
namespace {

/// Draws its entries straight on the screen.
class BarePanel final : public Implements<Service, ICheatPanelGUI> {
public:
    bool active() const override { return true; }
    // The panel cannot be closed, so its controls are there to be found at every step.
    void SetActive(bool) override {}
    void OnGUI() override { _entries.Invoke(400, 900); }
    void Add(Callback<float, float> onGui, int) override { _entries.Add(std::move(onGui)); }

private:
    Event<float, float> _entries;
};

/// The remote service's answer to every whole-number key.
class ServiceSaysOne final : public Implements<Service, IRemoteConfigGetter> {
public:
    bool GetConfigValue(std::string_view, bool defaultValue) const override { return defaultValue; }
    // Whole-number keys get 1 whatever default is passed, while the other types echo their
    // default. A variant of 1 can therefore only have come from the service.
    int GetConfigValue(std::string_view, int) const override { return 1; }
    float GetConfigValue(std::string_view, float defaultValue) const override { return defaultValue; }
    std::string GetConfigValue(std::string_view, std::string defaultValue) const override { return defaultValue; }
};

/// A console that takes commands and runs none.
class QuietConsole final : public Implements<Service, IDebugLogConsole> {
public:
    void AddCommand(const std::string&, const std::string&, ConsoleCommand) override {}
    void RemoveCommand(const std::string&) override {}
};

/// A test of three layouts, which keeps what it was told to do.
class LayoutTest final : public AbTestController {
public:
    std::string gameKey() const override { return "layout"; }
    std::string Process() override {
        // The string is a log of calls in order: a digit for each processed variant, D for the
        // default and A for enabling all.
        done += std::to_string(variant);
        return GetVariants().at(variant);
    }
    void SetDefault() override { done += 'D'; }
    void EnableAll() override { done += 'A'; }
    std::vector<std::string> GetVariants() override { return {"Narrow", "Wide", "Tall"}; }
    const IDebugLogConsole* console() const { return debugLogConsole.get(); }

    std::string done;
};

class FrameworkCheatsTest : public LevelTest {
protected:
    void SetUp() override {
        const auto panel = std::make_shared<BarePanel>();
        // Bound in the static container before Boot, so that the panel is already there when the
        // level is set up.
        Container::Static().BindInstance(panel).AsInterfaces();
        DebugGui::Get().Listen({panel, &BarePanel::OnGUI});
        configure = [](GameCoreSettings& settings) {
            settings.levels.enableCheatPanel = true;
            settings.softCurrency.enableSoftCurrency = BoolPlatformDecoupledConfig(true);
        };
        // "@." points at the Sun object itself, which carries both the light and the volume;
        // "@Plants" points at its sibling.
        Boot(R"("children": [{"name": "Plants"}, {"name": "Sun", "components": {"Light": {}, "PostProcessVolume": {},
            "PerformanceCheats": {"_directionLight": "@.", "_ppVolume": "@.", "_gameObjects": ["@Plants"]}}}])");
    }

    void Press(std::string_view text) {
        // A step first lets the panel draw again, so that the list holds current captions and
        // places after an earlier press.
        Step();
        const auto controls = DebugGui::Get().controls();
        const auto found = std::ranges::find(controls, text, &DebugGui::Control::text);
        // A fatal assertion returns from this helper only. It keeps the end iterator from being
        // read, but the calling test carries on.
        ASSERT_NE(found, controls.end()) << text;
        Gestures::TapAt(found->place.center());
    }

    static int levelNum() { return LevelManager::instance().levelNumSaveProperty.value(); }
};

TEST_F(FrameworkCheatsTest, MoneyButtonsChangeTheCurrentScenesBalance) {
    Press("Restart Level");
    ASSERT_TRUE(RunUntilReloaded());
    // Resolved after the reload on purpose: the buttons must act on the new scene's model, not on
    // the one they first met.
    const auto* money = Resolve<PlayerSoftCurrencyCollectModel>();
    const double before = money->total();
    Press("+1000");
    Press("-100");
    EXPECT_EQ(money->total(), before + 900);
    Press("0");
    EXPECT_EQ(money->total(), 0);
}

TEST_F(FrameworkCheatsTest, LevelButtonsStayInRangeAndRefuseWhatIsNoNumber) {
    // There is nothing before level 0, so the number stays there while the level still reloads.
    Press("Prev Level");
    ASSERT_TRUE(RunUntilReloaded());
    EXPECT_EQ(levelNum(), 0);

    // This taps the input field, found by the "1" it holds. Typing adds to it, making "1234",
    // which is then held to 999.
    Press("1");
    Input::Get().Type("234");
    Press("Set Level");
    ASSERT_TRUE(RunUntilReloaded());
    EXPECT_EQ(levelNum(), 999);

    Press("1234");
    // The field now reads "1234x", which is refused with a message and, unlike the presses above,
    // no reload is awaited.
    Input::Get().Type("x");
    Press("Set Level");
    EXPECT_EQ(CountLogged("\"1234x\" is not a level number"), 1);
}

TEST_F(FrameworkCheatsTest, AnAbTestTakesTheServicesVariantAndEachChoiceOnThePanelRestartsTheLevel) {
    // Links the game's key to the service's key. This and the three bindings come before Create,
    // because the test picks its variant as it is made.
    GameCoreSettings::def()->remoteConfigs.configs = {{.gameKey = "layout", .serviceKey = "ab_layout"}};
    container().Bind<ServiceSaysOne>().AsInterfaces();
    container().Bind<RemoteConfigsAdaptController>().AsSelf();
    container().Bind<QuietConsole>().AsInterfaces();
    const auto test = container().Create<LayoutTest>();
    // The console reaches the subclass through its base, which shows that Create injected it.
    EXPECT_EQ(test->console(), container().Resolve<IDebugLogConsole>());
    EXPECT_EQ(test->variant, 1);
    EXPECT_EQ(CountLogged("<color=#FF427C>[ABTest] layout</color> Variant: Wide (1)"), 1);

    // A choice on the panel first sets the default and then processes the variant, which adds "D2"
    // to the "1" from creation. "Set Default" then adds D alone and "Enable All" A alone.
    Press("Tall");
    EXPECT_EQ(test->variant, 2);
    EXPECT_EQ(CountLogged("<color=#FF427C>[ABTest] layout</color> Variant: Tall (2)"), 1);
    ASSERT_TRUE(RunUntilReloaded());
    Press("Set Default");
    ASSERT_TRUE(RunUntilReloaded());
    Press("Enable All");
    ASSERT_TRUE(RunUntilReloaded());
    EXPECT_EQ(test->done, "1D2DA") << "the default comes before a chosen variant";
}

TEST_F(FrameworkCheatsTest, PerformanceButtonsSwitchWhatTheyName) {
    // The caption names the present state, so each press must ask for the text the last one left.
    // Soft goes to None and None to Hard, which is what the light must hold at the end.
    Press("Shadows: Soft");
    Press("Shadows: None");
    Press("PP: On");
    Press("Plants: On");
    EXPECT_EQ(Find<Light>("Sun")->shadows, LightShadows::Hard);
    EXPECT_FALSE(Find<PostProcessVolume>("Sun")->enabled());
    EXPECT_FALSE(level()->transform()->Find("Plants")->sceneObject()->activeSelf());
}

}
}
