/*
 * Starts the cheat tools with edited settings, works them by taps, console commands and presses on
 * drawn controls, and checks which tools appear, what the panel shows and what outlives a restart.
 * Settings have to be in place before the starter runs, and a level is booted before any pattern
 * is tapped. The tests then read the outcome from the service found in the scenes, from the debug
 * gui's list of controls, and from the log.
 */
#include "DebugUI/ConsoleCommands.h"
#include "DebugUI/DebugGui.h"
#include "Injection/Container.h"
#include "KorvaltCore.CheatAndDebug/ActionPattern.h"
#include "KorvaltCore.CheatAndDebug/CheatAndDebugService.h"
#include "KorvaltCore.CheatAndDebug/CheatAndDebugStarter.h"
#include "KorvaltCore.CheatAndDebug/DoubleButtons.h"
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "LevelSupport/LevelTest.h"
#include "Rendering/Light.h"
#include "Rendering/Screen.h"
#include "Services/Preferences.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCoreModules::CheatAndDebug {
namespace {

using testing::ElementsAre;

class CheatAndDebugTest : public LevelTest {
protected:
    /// Switches the tools on in the shipped settings and lists this install, as a developer does, and starts them.
    static void SwitchOn() {
        CheatAndDebugSettings& settings = *CheatAndDebugSettings::def();
        settings.enable = true;
        settings.deviceInfos.push_back({"This machine", Preferences::Get().deviceId()});
    }

    /// Switches the tools on, with short patterns, and starts them as the app does.
    void StartTools(std::string hardPattern = "1,2,2", std::string easyPattern = "2,1") {
        SwitchOn();
        CheatAndDebugSettings& settings = *CheatAndDebugSettings::def();
        settings.cheatPanel.hardPattern = std::move(hardPattern);
        settings.cheatPanel.easyPattern = std::move(easyPattern);
        // The hook runs last and so has the final word: a test that assigns deviceInfos here drops
        // the entry SwitchOn has just added for this device.
        if (editSettings) {
            editSettings(settings);
        }
        CheatAndDebugStarter::Startup();
    }

    // Null as long as the tools have not been started, which several tests check; panelOpen
    // follows the pointer unasked and needs started tools.
    static CheatAndDebugService* service() { return Scenes::Get().FindComponent<CheatAndDebugService>(true); }
    static bool panelOpen() { return service()->cheatPanel().active(); }

    /// Taps the run area's buttons, 1 the left one and 2 the right one.
    void TapPattern(std::initializer_list<int> taps) {
        auto* buttons = Scenes::Get().FindComponent<DoubleButtons>();
        for (const int tap : taps) {
            // An assertion that fails here leaves only this helper, and the calling test goes on.
            ASSERT_TRUE(Gestures::Tap(tap == 1 ? buttons->btnLeft() : buttons->btnRight()));
        }
        Step();
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& control : DebugGui::Get().controls()) {
            texts.push_back(control.text);
        }
        return texts;
    }

    static const DebugGui::Control* Control(std::string_view text) {
        const auto controls = DebugGui::Get().controls();
        // The whole text has to match and the first hit wins, so a label that carries a state,
        // such as "Shadows: Soft", is found only in that state.
        const auto found = std::ranges::find(controls, text, &DebugGui::Control::text);
        return found == controls.end() ? nullptr : &*found;
    }

    void Press(std::string_view text) {
        Step();
        const auto* control = Control(text);
        ASSERT_NE(control, nullptr) << text;
        Gestures::TapAt(control->place.center());
    }

    std::function<void(CheatAndDebugSettings&)> editSettings;
};

TEST_F(CheatAndDebugTest, TheShippedSettingsLeaveEveryToolOut) {
    CheatAndDebugStarter::Startup();
    Boot();
    EXPECT_EQ(service(), nullptr);
    EXPECT_EQ(Container::Static().TryResolve<ICheatPanelGUI>(), nullptr);
    EXPECT_EQ(Container::Static().TryResolve<IDebugLogConsole>(), nullptr);
}

TEST_F(CheatAndDebugTest, OnlyAListedDeviceStartsTheToolsWhenTheListIsAsked) {
    struct Case {
        bool onlyListed;
        std::string listedId;
        bool started;
    };
    // With phone-3 as this device, the first case is listed, the second is not, and the third
    // starts although unlisted because the list is not asked.
    for (const auto& [onlyListed, listedId, started] :
         {Case{true, "phone-3", true}, Case{true, "phone-7", false}, Case{false, "phone-7", true}}) {
        SCOPED_TRACE(fmt::format("{} {}", onlyListed, listedId));
        config.deviceId = "phone-3";
        Restart();
        editSettings = [&](CheatAndDebugSettings& settings) {
            settings.availableOnlyOnListedDevices = onlyListed;
            settings.deviceInfos = {{"A phone", listedId}};
        };
        // Log lines add up over the cases, so the count before the start is taken off: the id is
        // logged once in both cases that ask the list, even when the device is on it.
        const int logged = CountLogged("[CheatAndDebug] This device's id is \"phone-3\".");
        StartTools();
        EXPECT_EQ(service() != nullptr, started);
        EXPECT_EQ(Container::Static().TryResolve<ICheatPanelGUI>() != nullptr, started);
        EXPECT_EQ(CountLogged("[CheatAndDebug] This device's id is \"phone-3\".") - logged, onlyListed ? 1 : 0);
    }
}

TEST_F(CheatAndDebugTest, EachInstallMakesItsOwnIdKeepsItAndIsNotListedInTheShippedSettings) {
    // A fresh install with the shipped list: the tools stay off, and the id to list is logged.
    CheatAndDebugSettings::def()->enable = true;
    CheatAndDebugStarter::Startup();
    EXPECT_EQ(service(), nullptr);
    const std::string id = Preferences::Get().deviceId();
    EXPECT_GE(id.size(), 8u);
    EXPECT_EQ(CountLogged(fmt::format("[CheatAndDebug] This device's id is \"{}\".", id)), 1);

    editSettings = [&](CheatAndDebugSettings& settings) { settings.deviceInfos = {{"My phone", id}}; };
    Restart();
    EXPECT_EQ(Preferences::Get().deviceId(), id) << "kept from run to run";
    StartTools();
    EXPECT_NE(service(), nullptr);

    // Another install, on a save folder of its own, is another device.
    config.saveDir = scratchDir() / "other-save";
    Restart();
    EXPECT_NE(Preferences::Get().deviceId(), id);
    StartTools();
    // The hook still lists only the first install's id, replacing the entry for the new one, so
    // the tools stay off.
    EXPECT_EQ(service(), nullptr);
}

TEST_F(CheatAndDebugTest, TheHardPatternOpensThePanelOnceAndTheEasyOneTogglesItFromThenOn) {
    StartTools();
    Boot();
    EXPECT_FALSE(panelOpen());
    // The easy pattern does nothing before the hard one has been tapped.
    TapPattern({2, 1, 1});
    EXPECT_FALSE(panelOpen());
    // The third tap above matters: a wrong tap sends the pattern back to its start, and 2, 1, 1
    // leaves the hard pattern 1,2,2 there. After just 2, 1 its first tap would already count, and
    // the 1 that follows here would be the wrong one.
    TapPattern({1, 2, 2});
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(CountLogged("[CheatAndDebug] Switch cheat panel."), 1);

    // As the easy pattern 2,1 sees these taps, 1 is wrong, 2 counts and the next 2 is wrong, so
    // nothing toggles and the 2, 1 after it starts afresh.
    TapPattern({1, 2, 2});
    EXPECT_TRUE(panelOpen());
    TapPattern({2, 1});
    EXPECT_FALSE(panelOpen());
    TapPattern({2, 1});
    EXPECT_TRUE(panelOpen());

    // The close button, and the easy pattern opens the panel again.
    Press("x");
    Step();
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(Control("Cheat Panel"), nullptr);
    TapPattern({2, 1});
    EXPECT_TRUE(panelOpen());
}

TEST_F(CheatAndDebugTest, TheShippedPatternsOpenThePanelAsTheReadmeTellsThem) {
    // StartTools would put its short patterns over the shipped ones, so the two steps are made by
    // hand.
    SwitchOn();
    CheatAndDebugStarter::Startup();
    Boot();
    TapPattern({1, 2, 1, 2});
    EXPECT_FALSE(panelOpen());
    TapPattern({1, 1, 1, 2, 2, 2, 1, 1});
    EXPECT_TRUE(panelOpen());
    TapPattern({1, 2, 1, 2});
    EXPECT_FALSE(panelOpen());
}

TEST_F(CheatAndDebugTest, AWrongTapStartsThePatternAgainWithoutCountingItself) {
    StartTools("1,2,2");
    Boot();
    // 1 and 2 count, the second 1 is wrong and clears both, and the last two taps find a pattern
    // that wants 1 first. Were the wrong tap counted as a new start, these five would open the
    // panel.
    TapPattern({1, 2, 1, 2, 2});
    EXPECT_FALSE(panelOpen());
    TapPattern({1, 1, 2, 2});
    EXPECT_FALSE(panelOpen());
    TapPattern({1, 2, 2});
    EXPECT_TRUE(panelOpen());
}

TEST_F(CheatAndDebugTest, OnlyButtonNumbersWithCommasMakeAPattern) {
    EXPECT_THAT(ActionPattern::Parse("1,2,2,1"), ElementsAre(1, 2, 2, 1));
    EXPECT_THAT(ActionPattern::Parse(" 2 , 1 "), ElementsAre(2, 1));
    // Each part between commas must be 1 or 2, so a doubled or trailing comma, 3, 0, letters and
    // another separator are all refused.
    for (const std::string_view malformed : {"", "1,,2", "1,3", "0", "a,b", "1;2", "1,2,"}) {
        EXPECT_THROW(ActionPattern::Parse(malformed), DataError) << malformed;
    }
}

TEST_F(CheatAndDebugTest, AMalformedPatternIsLoggedAndTheOtherToolsAreStillSetUp) {
    ExpectError("[CheatAndDebug] hardPattern: \"1,x\" is no tap pattern");
    StartTools("1,x", "2,1");
    Boot();
    // The easy pattern opens the panel from the start.
    TapPattern({2, 1});
    EXPECT_TRUE(panelOpen());
    ConsoleCommands::Get().Execute("fps");
    EXPECT_NE(service()->fpsMeter(), nullptr);
    EXPECT_NE(service()->console(), nullptr);

    Restart();
    ExpectError("[CheatAndDebug] easyPattern: \"\" is no tap pattern");
    StartTools("1,2,2", "");
    Boot();
    // Without an easy pattern the hard one opens and closes the panel.
    TapPattern({1, 2, 2});
    EXPECT_TRUE(panelOpen());
    TapPattern({1, 2, 2});
    EXPECT_FALSE(panelOpen());
}

TEST_F(CheatAndDebugTest, TheMeterAndTheConsoleAreSwitchedFromThePanelAndRemembered) {
    StartTools();
    Boot();
    // There is no meter until it is switched on, while the console is there from the start but
    // disabled.
    EXPECT_EQ(service()->fpsMeter(), nullptr);
    EXPECT_FALSE(service()->console()->enabled());

    ConsoleCommands::Get().Execute("fps");
    ASSERT_NE(service()->fpsMeter(), nullptr);
    EXPECT_TRUE(service()->fpsMeter()->activeSelf());
    EXPECT_EQ(Preferences::Get().GetInt(CheatAndDebugService::FPSMeterKey), 1);

    TapPattern({1, 2, 2});
    Press("Switch console");
    EXPECT_TRUE(service()->console()->enabled());
    EXPECT_EQ(CountLogged("[CheatAndDebug] Switch console."), 1);
    Press("Switch FPS");
    EXPECT_FALSE(service()->fpsMeter()->activeSelf());
    // The command switched the meter on, the first press off and this one on again, so the restart
    // below has to bring it back active.
    Press("Switch FPS");

    Restart();
    StartTools();
    Boot();
    ASSERT_NE(service()->fpsMeter(), nullptr);
    EXPECT_TRUE(service()->fpsMeter()->activeSelf());
    EXPECT_TRUE(service()->console()->enabled());
    // The console survives a scene load, and keeps its place on the screen.
    Boot();
    EXPECT_TRUE(service()->console()->enabled());
}

TEST_F(CheatAndDebugTest, ThePanelIsLaidOutOnAScreenOfTheDesignWidthOverTheScale) {
    Screen::Resize({1080, 1920});
    StartTools();
    Boot();
    TapPattern({1, 2, 2});
    Step();
    // s = 1080 / 540 * 1.5 = 3; the panel is 340 units wide from 10 units, its close button 25 units in from its right.
    const auto* close = Control("x");
    ASSERT_NE(close, nullptr);
    EXPECT_FLOAT_EQ(close->place.position.x, (10 + 340 - 25) * 3);
    EXPECT_FLOAT_EQ(close->place.size.x, 20 * 3);
    // Places count y upwards, so position plus size is the button's top edge: 1920 - 55 * 3 = 1755
    // pixels. Its left edge is at 325 * 3 = 975.
    EXPECT_FLOAT_EQ(close->place.position.y + close->place.size.y, 1920 - (50 + 5) * 3);

    Press("Switch console");
    Press("Switch FPS");
    RunFor(1s);
    Screenshot("CheatPanel");
}

TEST_F(CheatAndDebugTest, EntriesComeByPriorityAndLeaveWithTheirOwners) {
    StartTools();
    configure = [](GameCoreSettings& settings) { settings.levels.enableCheatPanel = true; };
    Boot(R"("children": [{"name": "Sun", "components": {"Light": {}, "PostProcessVolume": {},
        "PerformanceCheats": {"_directionLight": "@.", "_ppVolume": "@."}}}])");
    CheatPanelGUI& panel = service()->cheatPanel();
    const int framework = panel.count();

    auto* first = Spawn("{}");
    auto* second = Spawn("{}");
    auto* urgent = Spawn("{}");
    const auto entry = [](std::string text) {
        // The text is captured by value because the panel calls this function in later frames,
        // after the outer one has returned.
        return [text](float width, float) { DebugGui::Get().Box(width, [&] { DebugGui::Get().Label(text); }); };
    };
    panel.Add({first, entry("First")}, -1000);
    panel.Add({second, entry("Second")}, -1000);
    panel.Add({urgent, entry("Urgent")}, 10);
    TapPattern({1, 2, 2});
    Step();
    const auto texts = Texts();
    const auto at = [&](std::string_view text) { return std::ranges::find(texts, text) - texts.begin(); };
    EXPECT_LT(at("Urgent"), at("Switch console"));
    EXPECT_LT(at("Switch console"), at("First"));
    EXPECT_LT(at("First"), at("Second"));

    second->Destroy();
    Step(2);
    EXPECT_EQ(Control("Second"), nullptr);
    EXPECT_EQ(panel.count(), framework + 2);

    // A reload brings the scene's entries anew, not twice, and they act on the new scene.
    Press("Restart Level");
    ASSERT_TRUE(RunUntilReloaded());
    Step();
    EXPECT_EQ(panel.count(), framework);
    EXPECT_EQ(std::ranges::count(Texts(), "Shadows: Soft"), 1);
    Press("Shadows: Soft");
    Step();
    // The light is looked up again after the reload, so an entry still bound to the old scene's
    // light would leave this one unchanged.
    EXPECT_EQ(Find<Light>("Sun")->shadows, LightShadows::None);
}

}
}
