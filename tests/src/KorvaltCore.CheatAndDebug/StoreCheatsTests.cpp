#include "DebugUI/DebugGui.h"
#include "KorvaltCore.CheatAndDebug/CheatAndDebugService.h"
#include "KorvaltCore.CheatAndDebug/CheatAndDebugStarter.h"
#include "KorvaltCore.CheatAndDebug/DoubleButtons.h"
#include "LevelSupport/LevelTest.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCoreModules::CheatAndDebug {
namespace {

/// The store's fixture scene, with the cheat tools switched on as a developer would.
class StoreCheatsTest : public LevelTest {
protected:
    StoreCheatsTest() : LevelTest({"src/GameCore.GameScene/content"}) {}

    void SetUp() override {
        CheatAndDebugSettings::def()->enable = true;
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

    static int Count(std::string_view prefix) {
        return static_cast<int>(
            std::ranges::count_if(DebugGui::Get().controls(),
                                  [&](const DebugGui::Control& control) { return control.text.starts_with(prefix); }));
    }

    void Press(std::string_view text) {
        Step();
        const auto controls = DebugGui::Get().controls();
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
    EXPECT_EQ(Count("Shapes: "), 1);
    EXPECT_EQ(Count("World texts: On"), 1);
    Press("World texts: On");
    Step();
    EXPECT_EQ(Count("World texts: Off"), 1);
}

}
}
