/*
 * Exercises HUD elements on a booted scene or spawned on their own, from buttons and labels to the
 * timer, the fever gauge and the settings switches. Tests call a view's methods, let a chosen time
 * pass and compare text, scale, colour or the active flag at that moment. Several repeat or
 * interrupt a call, because a leftover animation from the earlier one would spoil the later state.
 * Settings and saved values that a scene must start with are put in place before Boot.
 */
#include "KorvaltCore.Game/Animations/WobbleAnimation.h"
#include "KorvaltCore.Game/Controllers/UserSettingsController.h"
#include "KorvaltCore.Game/Views/UI/Containers.h"
#include "KorvaltCore.Game/Views/UI/Controls/SingleButtonView.h"
#include "KorvaltCore.Game/Views/UI/FeverView.h"
#include "KorvaltCore.Game/Views/UI/LevelTimer.h"
#include "KorvaltCore.Game/Views/UI/SoftCurrencyDisplay.h"
#include "LevelSupport/LevelTest.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::Game {
namespace {

class HudTest : public LevelTest {
protected:
    /// An injected element on the main canvas.
    template <class T>
    T* Add(std::string_view json) {
        SceneObject* element = Spawn(json, Find<MainCanvas>()->transform());
        container().InjectTree(*element);
        return element->GetComponent<T>();
    }
};

TEST_F(HudTest, ASingleButtonTakesTapsOnlyWhileItIsShown) {
    Boot();
    auto* button = Add<SingleButtonView>(
        R"({"template": "Templates/UI/Button", "components": {"SingleButtonView": {"_btn": "@"}}})");
    int clicks = 0;
    button->onClick.On(this, [&] { ++clicks; });
    RunFor(0.7s);
    // Spawned but not yet shown, the button refuses the tap; the count of 1 further down also
    // proves that no click was raised here.
    EXPECT_FALSE(Gestures::Tap(button));

    button->Show();
    RunFor(0.6s);
    button->Hide();
    RunFor(0.4s);
    // A Show after a Hide must win, so nothing left of the hide may switch the button off or block
    // its taps.
    button->Show();
    RunFor(0.6s);
    EXPECT_TRUE(Gestures::Tap(button));
    EXPECT_EQ(clicks, 1);

    button->Hide();
    RunFor(0.6s);
    EXPECT_FALSE(button->sceneObject()->activeSelf());
}

TEST_F(HudTest, TheBalanceBumpsOnceForQuickChangesAndSettlesDuringAPause) {
    Boot();
    auto* display =
        Instantiate(Resources::Load<SoftCurrencyDisplay>("Templates/UI/Balance"), Find<MainCanvas>()->transform());
    const auto scale = [&] { return display->transform()->localScale().x; };
    Time::SetTimeScale(0);
    for (const double amount : {1000, 1100, 1239}) {
        display->SetAmount(amount, true);
    }
    Step();
    // The amount is cut, not rounded: 1239 shows as 1.23K where rounding would give 1.24K. Three
    // changes in one frame give a single bump to 1.1 and do not pile up to 1.1 * 1.1 * 1.1 =
    // 1.331.
    EXPECT_EQ(display->GetComponentInChildren<Text>()->text(), "1.23K");
    EXPECT_NEAR(scale(), 1.1f, 0.01f);

    // Twenty pulses in one frame stop at a scale of 1.25 instead of growing with their number.
    for (int bill = 0; bill < 20; ++bill) {
        display->PulseAnimation();
    }
    Step();
    EXPECT_EQ(scale(), 1.25f);
    RunFor(0.55s);
    // The amount is the same as before, so this call starts no new bump and the scale stays at
    // exactly 1.
    display->SetAmount(1239, true);
    Step();
    EXPECT_EQ(scale(), 1);
}

TEST_F(HudTest, LevelLabelsAndGatesFollowTheSavedLevelWithSeasonsOff) {
    configure = [](GameCoreSettings& settings) { settings.levels.useTotalLevelNumWithSeasons.SetRuntimeValue(false); };
    // The saved number counts from 0, so 2 is shown as Level 3. The gates compare with the saved
    // 2: the one from level 2 opens, the one from level 3 stays shut although the label reads 3.
    LevelManager::instance().levelNumSaveProperty.SetValue(2);
    Boot(R"("components": {"Level": {"_levelName": "Big sale"}}, "children": [
        {"name": "Number", "components": {"Text": {}, "LevelDisplay": {"_prefix": "Level", "_txtLevel": "@."}}},
        {"name": "Name", "components": {"Text": {}, "LevelNameDisplay": {"_upperCase": true, "_txtLevelName": "@."}}},
        {"name": "Open", "components": {"EnableFromLevel": {"_fromLevel": 2}}},
        {"name": "Shut", "components": {"EnableFromLevel": {"_fromLevel": 3}}}])");
    EXPECT_EQ(Find<Text>("Number")->text(), "Level 3");
    EXPECT_EQ(Find<Text>("Name")->text(), "BIG SALE");
    EXPECT_TRUE(level()->transform()->Find("Open")->sceneObject()->activeSelf());
    EXPECT_FALSE(level()->transform()->Find("Shut")->sceneObject()->activeSelf());
}

TEST_F(HudTest, TheTimerBlinksThroughItsLastSecondsAndCompletesOnce) {
    auto* timer = Spawn(R"({"components": {"Text": {"color": "sky"}, "LevelTimer": {"_txtTimer": "@"}}})")
                      ->GetComponent<LevelTimer>();
    const Text* label = timer->GetComponent<Text>();
    const Color authored = label->color;
    int completions = 0;
    timer->onComplete().On(this, [&] { ++completions; });
    // 3661 s is 1 h, 1 min and 1 s; the label keeps to two fields and does not read 61:01.
    timer->SetSec(3661);
    EXPECT_EQ(label->text(), "01:01");

    timer->SetSec(6);
    timer->Run();
    // A second Run must not make the count go twice as fast or complete twice.
    timer->Run();
    // Half a second in, the readings fall well away from the change of digits. The label rounds
    // up: 5.5 s left reads 00:06, then 4.5 s reads 00:05.
    RunFor(0.5s);
    for (const auto& [text, color] : {std::pair{"00:06", authored}, {"00:05", Colors::Red}, {"00:04", Colors::White}}) {
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->color, color);
        RunFor(1s);
    }
    RunFor(5s);
    EXPECT_EQ(label->text(), "00:00");
    EXPECT_EQ(completions, 1);
}

TEST_F(HudTest, TheFeverGaugeThrobsOnlyDuringTheFever) {
    auto* view =
        Spawn(R"({"components": {"Image": {}, "FeverView": {"_circle": "@", "_progress": "@", "_txtFever": "@Word",
            "_vignette": "@Glow", "_gainColor": "#0000FF", "_feverColor": "#FF0000"}},
        "children": [{"name": "Word", "components": {"Text": {}}}, {"name": "Glow", "components": {"Image": {}}}]})")
            ->GetComponent<FeverView>();
    // The fill is the share of the way from 10 to 30: (15 - 10) / (30 - 10) = 0.25.
    view->SetAmount(15, 10, 30);
    view->SetState(FeverState::Fever);
    RunFor(0.35s);
    EXPECT_NEAR(view->transform()->localScale().x, 1.2f, 0.02f);
    EXPECT_EQ(view->GetComponent<Image>()->fillAmount, 0.25f);

    view->SetState(FeverState::Gain);
    RunFor(0.35s);
    EXPECT_EQ(view->transform()->localScale().x, 1);
    EXPECT_EQ(view->GetComponent<Image>()->color, Colors::Blue);
    EXPECT_EQ(view->GetComponentInChildren<Text>(), nullptr);
}

TEST_F(HudTest, AWobbleRunsDuringAPauseAndSurvivesAQuickRestart) {
    auto* wobble =
        Spawn(R"({"active": false, "components": {"CanvasGroup": {}, "WobbleAnimation": {"playAtStart": false}}})")
            ->GetComponent<WobbleAnimation>();
    Time::SetTimeScale(0);
    wobble->Play();
    RunFor(0.4s);
    EXPECT_NEAR(wobble->transform()->localScale().x, 0.9f, 0.01f);

    wobble->Stop();
    RunFor(0.2s);
    // Play cuts in 0.2 s after Stop. The stop must not carry on and switch the object off or leave
    // it half faded.
    wobble->Play();
    RunFor(0.5s);
    EXPECT_TRUE(wobble->sceneObject()->activeSelf());
    EXPECT_EQ(wobble->GetComponent<CanvasGroup>()->alpha, 1);

    wobble->Stop();
    RunFor(0.5s);
    EXPECT_FALSE(wobble->sceneObject()->activeSelf());
}

TEST_F(HudTest, OnlyAvailableSwitchesAreSavedAndTheHapticOneHoldsAfterARestart) {
    configure = [](GameCoreSettings& settings) {
        settings.userSettings.availableHaptic.SetRuntimeValue(true);
        settings.userSettings.availableSounds.SetRuntimeValue(true);
        settings.userSettings.availableMusic.SetRuntimeValue(false);
    };
    Boot();
    hub().Get<KCSgnl::UserSettingsSignals::SwitchHaptic>().Dispatch(false);
    hub().Get<KCSgnl::UserSettingsSignals::SwitchSounds>().Dispatch(false);
    hub().Get<KCSgnl::UserSettingsSignals::SwitchMusic>().Dispatch(false);
    EXPECT_FALSE(Resolve<IHapticService>()->enabled());

    Reboot();
    EXPECT_FALSE(Resolve<IHapticService>()->enabled());
    EXPECT_FALSE(Resolve<SoundsEnabledSaveProperty>()->value());
    // Music is not available here, so its switch was ignored and the value stays true, while the
    // sounds switch was saved as false.
    EXPECT_TRUE(Resolve<MusicEnabledSaveProperty>()->value());
}

}
}
