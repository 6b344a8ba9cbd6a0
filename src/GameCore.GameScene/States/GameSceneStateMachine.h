#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/States/SceneStateHandler.h"
#include "KorvaltCore.Game/States/StateMachine.h"
#include "KorvaltCore.Game/Views/UI/Windows/LevelStartWindow.h"
#include "KorvaltCore.Plugins/EventCatchers/EventCatcher.h"

namespace GameCore::GameScene {

namespace GameSceneStates {

/// The level is shown and waits for the first touch.
struct Start final : State {
    std::string_view id() const override { return "Start"; }
};
struct Play final : State {
    std::string_view id() const override { return "Play"; }
};
/// One of the module's product mini-games runs.
struct MiniGame final : State {
    std::string_view id() const override { return "MiniGame"; }
};
/// A level-end window is up.
struct End final : State {
    std::string_view id() const override { return "End"; }
};

}

/// Switches the store's scene between its four states on the hub's signals.
class GameSceneStateMachine final : public StateMachine<GameSceneStates::Start, GameSceneStates::Play,
                                                        GameSceneStates::MiniGame, GameSceneStates::End> {
public:
    using Start = GameSceneStates::Start;
    using Play = GameSceneStates::Play;
    using MiniGame = GameSceneStates::MiniGame;
    using End = GameSceneStates::End;

    void Inject(Injector& inject) override;
    void Initialize() override;

private:
    void OnWindowHideStart(IUIWindow* window);
    void OnWindowShowStart(IUIWindow* window);

    Ref<Level> level;
};

/// Starts play on the first touch, and turns the scene's switchable objects on and off with every state.
class GameSceneStateHandler final : public SceneStateHandler {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

private:
    void OnFirstTouch();
    void OnSwitch(State* state);

    Ref<EventCatcher> eventCatcher;
    Ref<ILevelStartWindow> levelStartWindow;
};

}
