/*
 * Drives the scene's state machine with finger presses and signals, and reads the id of the state
 * it ends up in. Start goes to Play by touch, Play to MiniGame and back by signals, and Play to
 * End when a level-end window is shown, from where a revive returns to Play. Windows are created
 * through a callback, so the tests wait until it has run before they look at the state.
 */
#include "GameCore.GameScene/States/GameSceneStateMachine.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "StoreTest.h"
#include "TestSupport/Gestures.h"

namespace GameCore::GameScene {

namespace {

constexpr Vector2 Finger{270, 300};

/// Notes the order in which the handler switches it.
class NotingSwitchable final : public ControllerSwitchableByState {
public:
    // Keeps a reference to the caller's list, so the list has to outlive the switchable. In the
    // test it is declared first and therefore destroyed last.
    NotingSwitchable(int priority, std::vector<int>& order) : _order(order) {
        SetPriority(priority);
        AddActivationStates({"Play"});
    }

private:
    // Notes the priority, not a running number, so the finished list shows directly who was
    // switched on before whom.
    void ActivateInternal() override { _order.push_back(priority()); }

    std::vector<int>& _order;
};

class StateMachineTest : public StoreTest {
protected:
    std::string_view state() const { return Resolve<GameSceneStateMachine>()->state()->id(); }
    bool startShown() const { return Find<LevelStartWindow>("")->shown(); }
};

TEST_F(StateMachineTest, TheFirstPressHidesTheStartWindowAndPlaysInTheOrderOfPriority) {
    BootStore();
    EXPECT_EQ(state(), "Start");
    ASSERT_TRUE(startShown());

    std::vector<int> order;
    NotingSwitchable low(-5, order);
    NotingSwitchable high(10, order);
    auto& handler = *Resolve<SceneStateHandler>();
    // The lower priority is added first on purpose: if the handler went by the order of adding,
    // the list would read -5, 10.
    handler.AddSwitchable(&low);
    handler.AddSwitchable(&high);

    // Some other window that hides starts nothing.
    hub().Get<KCSgnl::IUIWindowSignals::HideStart>().Dispatch(nullptr);
    EXPECT_EQ(state(), "Start");

    Gestures::Press(Finger);
    Step();
    EXPECT_EQ(state(), "Play");
    EXPECT_FALSE(startShown());
    EXPECT_EQ(order, (std::vector{10, -5}));
    Gestures::Release();
    Gestures::TapAt(Finger);
    EXPECT_EQ(state(), "Play");
    // The second tap comes when play is already on. Still two entries means that nothing was
    // activated again.
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(StateMachineTest, WithReleaseToPlayAPressAloneDoesNotStartPlay) {
    configure = [](GameCoreSettings& settings) {
        settings.controls.interactToPlay = GameCoreSettings::Controls::InteractToPlay::Up;
    };
    BootStore();
    Gestures::Press(Finger);
    // Five steps with the finger down give a press time to start play if it were going to; the
    // release is what does it here.
    Step(5);
    EXPECT_EQ(state(), "Start");
    Gestures::Release();
    Step();
    EXPECT_EQ(state(), "Play");
}

TEST_F(StateMachineTest, MiniGamesComeAndGoAndAStopInPlayIsRefused) {
    BootStore();
    Gestures::TapAt(Finger);
    ASSERT_EQ(state(), "Play");

    hub().Get<IASgnl::MiniGameSignals::Play>().Dispatch(nullptr);
    EXPECT_EQ(state(), "MiniGame");
    hub().Get<IASgnl::MiniGameSignals::Stop>().Dispatch(nullptr);
    EXPECT_EQ(state(), "Play");

    // Play is the current state, so this Stop would set it a second time. The error is expected
    // beforehand, and the state stays as it was.
    ExpectError("State Play is already set.");
    hub().Get<IASgnl::MiniGameSignals::Stop>().Dispatch(nullptr);
    EXPECT_EQ(state(), "Play");
}

}

TEST_F(StateMachineTest, ALevelEndWindowEndsPlayAndARevivePlaysOn) {
    BootStore();
    Gestures::TapAt(Finger);
    ASSERT_EQ(state(), "Play");

    // Only a level-end or revive window ends play; a dialog of the store does not.
    UIWindow* shown = nullptr;
    Resolve<UIWindowFactory>()->Create<UIWindow>("UserSettings", {level(), [&](UIWindow* window) {
                                                                      window->Show();
                                                                      shown = window;
                                                                  }});
    ASSERT_TRUE(RunUntil([&] { return shown != nullptr; }));
    EXPECT_EQ(state(), "Play");
    // Cleared so that the next wait is for the new window; with the old pointer left in place it
    // would end at once.
    shown = nullptr;

    Resolve<UIWindowFactory>()->Create<UIWindow>("LevelFail", {level(), [&](UIWindow* window) {
                                                                   window->Show();
                                                                   shown = window;
                                                               }});
    ASSERT_TRUE(RunUntil([&] { return shown != nullptr; }));
    EXPECT_EQ(state(), "End");

    // Reviving leads from End straight back to Play, with no new press from the player.
    hub().Get<KCSgnl::ReviveSignals::Apply>().Dispatch();
    EXPECT_EQ(state(), "Play");
}

}
