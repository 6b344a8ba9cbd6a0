/*
 * Checks the settings dialog, its switches, the button that opens it and the sliding settings
 * panel. The fixture boots with chosen settings available, opens the dialog through the window
 * factory and records each music or haptic signal as a name and state. Tests tap the switches as a
 * player would and compare the recorded list, the saved property or the picture. BootWith has to
 * come first in a test, since the other helpers work on the booted level.
 */
#include "Content/Resources.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Views/UI/UserSettingsViews.h"
#include "LevelSupport/LevelTest.h"
#include "Rendering/Sprite.h"
#include "TestSupport/Gestures.h"
#include "UI/Canvas.h"

namespace KorvaltCore::Game {

namespace {

class UserSettingsViewsTest : public LevelTest {
protected:
    void BootWith(bool music, bool haptic) {
        // Assigned before Boot, so that the views find these settings in place when they are made.
        configure = [=](GameCoreSettings& settings) {
            settings.userSettings.availableMusic.SetRuntimeValue(music);
            settings.userSettings.availableHaptic.SetRuntimeValue(haptic);
        };
        Boot();
        hub().Get<KCSgnl::UserSettingsSignals::SwitchMusic>().On(this,
                                                                 [this](bool on) { sent.push_back({"music", on}); });
        hub().Get<KCSgnl::UserSettingsSignals::SwitchHaptic>().On(this,
                                                                  [this](bool on) { sent.push_back({"haptic", on}); });
    }

    UserSettingsDialog* Open() {
        Ref<UserSettingsDialog> dialog;
        // The dialog is handed over through a callback that writes into a local variable, so Open
        // waits for it before returning. The further second lets the dialog finish appearing, so
        // its switches can be tapped.
        Resolve<UIWindowFactory>()->Create<UserSettingsDialog>("UserSettings", {this, [&](UserSettingsDialog* made) {
                                                                                    dialog = made;
                                                                                    made->Show();
                                                                                }});
        EXPECT_TRUE(RunUntil([&] { return dialog != nullptr; }));
        RunFor(1s);
        return dialog.get();
    }
    // Rows are looked up by name under the dialog's Panel, so renaming either in the template
    // breaks these tests.
    static SwitchButton* Switch(UserSettingsDialog* dialog, std::string_view row) {
        return Ref(dialog->transform()->Find(fmt::format("Panel/{}", row)))->GetComponent<SwitchButton>();
    }

    std::vector<std::pair<std::string, bool>> sent;
};

TEST_F(UserSettingsViewsTest, OnlyAvailableSwitchesShowAndEachFlipIsReported) {
    BootWith(/*music*/ false, /*haptic*/ true);
    UserSettingsDialog* dialog = Open();
    EXPECT_FALSE(Switch(dialog, "Music")->sceneObject()->activeInHierarchy());
    // Sounds is hidden as well, although BootWith sets only music and haptic.
    EXPECT_FALSE(Switch(dialog, "Sounds")->sceneObject()->activeInHierarchy());
    SwitchButton* haptic = Switch(dialog, "Haptic");
    ASSERT_TRUE(Gestures::Tap(haptic));
    ASSERT_TRUE(Gestures::Tap(haptic));
    // The signal carries the new state: haptic starts switched on, so the first tap reports false
    // and the second true.
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, bool>>{{"haptic", false}, {"haptic", true}}));
}

TEST_F(UserSettingsViewsTest, ASwitchStartsFromItsSavedValue) {
    BootWith(/*music*/ true, /*haptic*/ false);
    // Stored before the dialog opens, because the switch takes its first picture from the saved
    // value. Storing it directly sends no signal, so the list below holds just the tap, which also
    // writes true back to the property.
    Resolve<MusicEnabledSaveProperty>()->SetValue(false);
    UserSettingsDialog* dialog = Open();
    SwitchButton* music = Switch(dialog, "Music");
    EXPECT_EQ(music->image->sprite.get(), Resources::Load<Sprite>("Icons/ToggleOff"));
    ASSERT_TRUE(Gestures::Tap(music));
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, bool>>{{"music", true}}));
    EXPECT_TRUE(Resolve<MusicEnabledSaveProperty>()->value());
}

TEST_F(UserSettingsViewsTest, EachPressOfTheSettingsButtonOpensANewDialog) {
    BootWith(/*music*/ true, /*haptic*/ true);
    SceneObject* button = Spawn(R"({ "components": {
        "RectTransform": { "size": [200, 200] }, "Image": {}, "Button": {},
        "ButtonRunUserSettings": { "_btn": "@", "_activeAtStart": true } } })",
                                Find<Canvas>()->transform());
    // Objects spawned by hand get their dependencies here, and the step that follows lets the
    // button start before it is tapped.
    container().InjectTree(*button);
    Step();
    ASSERT_TRUE(Gestures::Tap(button->GetComponent<Button>()));
    ASSERT_TRUE(Gestures::Tap(button->GetComponent<Button>()));
    // Windows arrive some time after they are asked for, so the test waits for the count. Two
    // presses give two dialogs, and the first is not reused.
    EXPECT_TRUE(RunUntil([] { return Scenes::Get().FindComponents<UserSettingsDialog>().size() == 2; }));
}

// The panel counts as shown from the start, although its object is inactive after the first step.
// The first Show therefore has nothing to do, and only a Hide makes the next Show take effect.
TEST_F(UserSettingsViewsTest, APanelAuthoredAsShownIgnoresItsFirstShowUntilItHasHidden) {
    BootWith(/*music*/ true, /*haptic*/ true);
    SceneObject* object = Spawn(R"({ "components": { "RectTransform": { "anchor": "Stretch" },
        "UserSettingsView": { "_content": "@Content", "_activeAtStart": true } },
        "children": [{ "name": "Content", "components": { "RectTransform": { "anchor": "Bottom", "size": [600, 300] } } }] })",
                                Find<Canvas>()->transform());
    container().InjectTree(*object);
    auto* panel = object->GetComponent<UserSettingsView>();
    auto* content = Ref(object->transform()->Find("Content"))->GetComponent<RectTransform>();
    Step();
    EXPECT_FALSE(object->activeSelf());
    panel->Show();
    EXPECT_FALSE(object->activeSelf());
    panel->Hide();
    RunFor(0.5s);
    // Hidden, the content rests 10 beyond its own height of 300. Showing slides it back to 0.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 310);
    panel->Show();
    EXPECT_TRUE(object->activeSelf());
    RunFor(0.5s);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
}

}

}
