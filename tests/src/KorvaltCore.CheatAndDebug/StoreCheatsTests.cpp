/*
 * Runs the cheat tools inside the store's scene and checks that the store's own panel entries and
 * the run area's buttons fit in with it. SetUp starts the tools once, before the first boot, and a
 * test loads the store again on top of them by BootStore. Patterns are tapped as shipped, since no
 * setting changes them here.
 */
#include "DebugUI/DebugGui.h"
#include "KorvaltCore.CheatAndDebug/CheatAndDebugService.h"
#include "KorvaltCore.CheatAndDebug/CheatAndDebugStarter.h"
#include "KorvaltCore.CheatAndDebug/DoubleButtons.h"
#include "KorvaltCore.Game/Views/UI/Containers.h"
#include "KorvaltCore.Game/Views/UI/UserSettingsViews.h"
#include "LevelSupport/LevelTest.h"
#include "Rendering/Screen.h"
#include "Services/Preferences.h"
#include "TestSupport/Gestures.h"
#include "UI/Button.h"
#include "UI/RectTransform.h"

namespace KorvaltCoreModules::CheatAndDebug {
namespace {

/// The store's fixture scene, with the cheat tools switched on as a developer would.
class StoreCheatsTest : public LevelTest {
protected:
    StoreCheatsTest() : LevelTest({"src/GameCore.GameScene/content"}) {}

    void SetUp() override {
        CheatAndDebugSettings& settings = *CheatAndDebugSettings::def();
        settings.enable = true;
        settings.deviceInfos.push_back({"This machine", Preferences::Get().deviceId()});
        CheatAndDebugStarter::Startup();
        BootStore();
    }

    void BootStore() {
        Boot();
        RunFor(1.5s); // until the cover has lifted
    }

    void TapPattern(std::initializer_list<int> taps) {
        auto* buttons = Scenes::Get().FindComponent<DoubleButtons>();
        for (const int tap : taps) {
            ASSERT_TRUE(Gestures::Tap(tap == 1 ? buttons->btnLeft() : buttons->btnRight()));
        }
        Step();
    }

    // Matches by prefix, as a label may end in its current state, and counts, so that 1 rules out
    // both a missing entry and a doubled one.
    static int Count(std::string_view prefix) {
        return static_cast<int>(
            std::ranges::count_if(DebugGui::Get().controls(),
                                  [&](const DebugGui::Control& control) { return control.text.starts_with(prefix); }));
    }

    void Press(std::string_view text) {
        Step();
        const auto controls = DebugGui::Get().controls();
        // Here the whole text must match, so pressing "World texts: On" also proves that the state
        // is on.
        const auto found = std::ranges::find(controls, text, &DebugGui::Control::text);
        ASSERT_NE(found, controls.end()) << text;
        Gestures::TapAt(found->place.center());
    }
};

TEST_F(StoreCheatsTest, TheStoresEntriesShowInThePanelOnceAfterEveryLoadAndWork) {
    TapPattern({1, 1, 1, 2, 2, 2, 1, 1});
    Step();
    EXPECT_EQ(Count("Shapes: "), 1);
    EXPECT_EQ(Count("World texts: "), 1);
    EXPECT_EQ(Count("Switch console"), 1);
    Press("World texts: On");
    Step();
    EXPECT_EQ(Count("World texts: Off"), 1);
    Screenshot("StoreCheatPanel");

    BootStore();
    Step();
    // No pattern is tapped after the second load: the panel is still open, the entries have not
    // doubled, and the world texts are back on for the new scene.
    EXPECT_EQ(Count("Shapes: "), 1);
    EXPECT_EQ(Count("World texts: On"), 1);
    Press("World texts: On");
    Step();
    EXPECT_EQ(Count("World texts: Off"), 1);
}

TEST_F(StoreCheatsTest, TheRunAreaHidesNothingOfTheStoresHudOnAnyScreenAndTheGearStillOpensTheSettings) {
    // The store's HUD, as its scene puts it together.
    Transform* hud = Ref(Find<MainCanvas>()->transform()->Find("Hud"));
    SceneObject* gear = Spawn(R"({ "name": "Settings", "template": "Templates/UI/SettingsButton" })", hud);
    SceneObject* balance = Spawn(R"({ "name": "Balance", "template": "Templates/UI/Balance" })", hud);
    container().InjectTree(*gear);
    container().InjectTree(*balance);
    auto* buttons = Scenes::Get().FindComponent<DoubleButtons>();

    struct Shape {
        Vector2Int size;
        std::optional<Rect> safeArea;
    };
    // The tall shape's safe area starts 70 pixels in and is 2230 high, which leaves 2400 - 70 -
    // 2230 = 100 at the other end.
    for (const auto& [size, safeArea] :
         {Shape{{540, 960}, {}}, Shape{{1080, 2400}, Rect{{0, 70}, {1080, 2230}}}, Shape{{1536, 2048}, {}}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::Resize(size, safeArea);
        // Rectangles are read after a step, so that they are those of the new size.
        Step();
        for (const Button* tapped : {buttons->btnLeft(), buttons->btnRight()}) {
            const Rect area = tapped->GetComponent<RectTransform>()->screenRect();
            EXPECT_TRUE(EventSystem::FindTouchPoint(*tapped->sceneObject())) << tapped->name();
            for (const SceneObject* shown : {gear, balance}) {
                const Rect other = shown->GetComponent<RectTransform>()->screenRect();
                // Two rectangles are apart when one ends where the other begins, or before, on
                // either axis; a shared edge is no overlap.
                const bool apart = area.max().x <= other.min().x || other.max().x <= area.min().x ||
                                   area.max().y <= other.min().y || other.max().y <= area.min().y;
                EXPECT_TRUE(apart) << tapped->name() << " lies over " << shown->name();
            }
        }
    }

    // A tap on the middle of the gear reaches it, and counts for no pattern.
    Gestures::TapAt(gear->GetComponent<RectTransform>()->screenRect().center());
    EXPECT_TRUE(RunUntil([] { return Scenes::Get().FindComponent<UserSettingsDialog>() != nullptr; }, 2s));
    // One leading 1 short of the shipped pattern 1,1,1,2,2,2,1,1: had the tap on the gear counted
    // as a 1, these seven would complete it and the panel would open.
    TapPattern({1, 1, 2, 2, 2, 1, 1});
    EXPECT_FALSE(Scenes::Get().FindComponent<CheatAndDebugService>()->cheatPanel().active());
}

}
}
