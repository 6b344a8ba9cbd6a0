/*
 * Spawns the info window and the gameplay menu from inline JSON under the main canvas of a booted
 * game, then drives them with taps and state switches. The game time run between steps matters,
 * because both windows fade and a tap during a fade can be ignored.
 */
#include "KorvaltCore.Game/Misc/AppVersion.h"
#include "KorvaltCore.Game/States/StateMachine.h"
#include "KorvaltCore.Game/Views/UI/Containers.h"
#include "KorvaltCore.Game/Views/UI/Windows/MenuWindows.h"
#include "LevelSupport/LevelTest.h"
#include "LevelSupport/NamedState.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::Game {
namespace {

class MenuWindowsTest : public LevelTest {
protected:
    void SetUp() override {
        Boot();
        RunFor(2s); // until the scene's cover has gone
    }

    // Builds the element, then injects its tree so that its components get their services; the
    // "@Name" entries in the JSON refer to its own children.
    template <class T>
    T* Add(std::string_view json) {
        SceneObject* element = Spawn(json, Find<MainCanvas>()->transform());
        container().InjectTree(*element);
        return element->GetComponent<T>();
    }

    void Switch(std::string id) {
        // The signal carries a raw pointer, so the states are kept in `_states` for the life of
        // the test instead of dying with this call.
        _states.push_back(std::make_unique<NamedState>(std::move(id)));
        hub().Get<KCSgnl::StateMachineSignals::Switch>().Dispatch(_states.back().get());
    }

private:
    std::vector<std::unique_ptr<NamedState>> _states;
};

TEST_F(MenuWindowsTest, TheInfoWindowShowsTheVersionHidesCommandsNobodyOffersAndClosesOnItsBackground) {
    // Both command buttons are present in the JSON, so finding them inactive shows that the window
    // itself hid them.
    auto* window = Add<GameInfoWindow>(R"({"components": {"RectTransform": {"anchor": "Stretch"}, "CanvasGroup": {},
        "GameInfoWindow": {"_overlay": "@Overlay", "_btnPrivacyPolicy": "@Privacy", "_btnDataSettings": "@Data",
                           "_txtAppVersion": "@Version"}},
        "children": [
            {"name": "Overlay", "components": {"RectTransform": {"anchor": "Stretch"}, "Image": {"color": "night/0.7"}}},
            {"name": "Version", "components": {"RectTransform": {"size": [400, 80]}, "Text": {}}},
            {"name": "Privacy", "template": "Templates/UI/Button"},
            {"name": "Data", "template": "Templates/UI/Button"}]})");
    EXPECT_EQ(window->txtAppVersion()->text(), AppVersion::version());
    EXPECT_FALSE(window->btnPrivacyPolicy()->sceneObject()->activeSelf());
    EXPECT_FALSE(window->btnDataSettings()->sceneObject()->activeSelf());

    window->Show();
    RunFor(0.2s);
    Gestures::TapAt({50, 50}); // not yet opaque: the tap does nothing
    EXPECT_TRUE(window->shown());
    RunFor(0.5s);
    Gestures::TapAt({50, 50});
    EXPECT_FALSE(window->shown());
    // `shown` turns false at the tap, but the object goes only after the fade.
    RunFor(1s);
    EXPECT_FALSE(Find<GameInfoWindow>());
}

TEST_F(MenuWindowsTest, TheGameplayMenuShowsInPlayHidesAtTheEndAndRestarts) {
    // Starts inactive, so being active after "Play" is the menu's own doing.
    auto* menu = Add<GameplayMenuWindow>(R"({"active": false, "components": {"RectTransform": {"anchor": "Stretch"},
        "CanvasGroup": {}, "GameplayMenuWindow": {"_btnRestart": "@Restart"}},
        "children": [{"name": "Restart", "template": "Templates/UI/IconButton",
                      "components": {"RectTransform": {"anchor": "TopLeft", "position": [100, -100]}}}]})");
    const auto alpha = [&] { return menu->GetComponent<CanvasGroup>()->alpha; };
    Switch("Play");
    RunFor(1s);
    EXPECT_TRUE(menu->sceneObject()->activeSelf());
    EXPECT_EQ(alpha(), 1);
    // "Fail" leaves the menu fully visible; "End" is what hides it.
    Switch("Fail");
    RunFor(1s);
    EXPECT_EQ(alpha(), 1);
    Switch("End");
    RunFor(1s);
    EXPECT_FALSE(menu->sceneObject()->activeSelf());

    // Brings the hidden menu back, so its restart button can be tapped.
    Switch("Play");
    RunFor(1s);
    ASSERT_TRUE(Gestures::Tap(menu->btnRestart()));
    EXPECT_TRUE(RunUntilReloaded());
}

}
}
