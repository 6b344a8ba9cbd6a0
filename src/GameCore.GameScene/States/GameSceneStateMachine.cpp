/*
 * Drives the scene's states from window, revive and mini-game signals, and passes each switch on
 * to the scene's objects. The first touch hides the start window; the start of that hide makes the
 * machine play the level and enter Play. A state switch comes back over the hub to the handler,
 * which turns the switchable objects on or off.
 */
#include "GameCore.GameScene/States/GameSceneStateMachine.h"

#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Game/Views/UI/Windows/LevelEndWindows.h"
#include "KorvaltCore.Game/Views/UI/Windows/ReviveWindow.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"

namespace GameCore::GameScene {

void GameSceneStateMachine::Inject(Injector& inject) {
    StateMachine::Inject(inject);
    inject(level);
}

void GameSceneStateMachine::Initialize() {
    Log::Info("GameSceneStateMachine Initialize");
    hub->Get<KCSgnl::IUIWindowSignals::HideStart>()
        .On(this, &GameSceneStateMachine::OnWindowHideStart)
        ->OffWhen([this] { return dynamic_cast<Play*>(state()) != nullptr; }, true);
    hub->Get<KCSgnl::IUIWindowSignals::ShowStart>().On(this, &GameSceneStateMachine::OnWindowShowStart);
    hub->Get<KCSgnl::ReviveSignals::Apply>().On(this, [this] { SetState<Play>(); });
    hub->Get<IASgnl::MiniGameSignals::Play>().On(this, [this] { SetState<MiniGame>(); });
    hub->Get<IASgnl::MiniGameSignals::Stop>().On(this, [this] { SetState<Play>(); });
    // The subscriptions come first, so that a signal sent during the base's initialisation already
    // finds them.
    StateMachine::Initialize();
}

void GameSceneStateMachine::OnWindowHideStart(IUIWindow* window) {
    if (dynamic_cast<ILevelStartWindow*>(window)) {
        // The level is told first, so that whatever reacts to the Play state runs after this call.
        level->Play();
        SetState<Play>();
    }
}

void GameSceneStateMachine::OnWindowShowStart(IUIWindow* window) {
    if (dynamic_cast<ILevelEndWindow*>(window) || dynamic_cast<ReviveWindow*>(window)) {
        SetState<End>();
    }
}

void GameSceneStateHandler::Inject(Injector& inject) {
    SceneStateHandler::Inject(inject);
    inject(eventCatcher);
    inject(levelStartWindow);
}

void GameSceneStateHandler::Construct() {
    SceneStateHandler::Construct();
    using Trigger = GameCoreSettings::Controls::InteractToPlay;
    switch (GameCoreSettings::def()->controls.interactToPlay) {
    case Trigger::Down:
        eventCatcher->onDown.Once(this, &GameSceneStateHandler::OnFirstTouch);
        break;
    case Trigger::Drag:
        eventCatcher->onDrag.Once(this, &GameSceneStateHandler::OnFirstTouch);
        break;
    case Trigger::Up:
        eventCatcher->onUp.Once(this, &GameSceneStateHandler::OnFirstTouch);
        break;
    }
    hub->Get<KCSgnl::StateMachineSignals::Switch>().On(this, &GameSceneStateHandler::OnSwitch);
}

void GameSceneStateHandler::OnFirstTouch() {
    if (levelStartWindow) {
        levelStartWindow->Hide();
    }
}

void GameSceneStateHandler::OnSwitch(State* state) {
    std::vector<Ref<ISwitchableByState>> ordered;
    // Drops empty references, and sorting the copy leaves `_switchables` in its own order.
    std::ranges::copy_if(_switchables, std::back_inserter(ordered), [](const auto& switchable) { return switchable; });
    // Higher priorities go first and equal ones keep their order: priorities 1, 5, 1 run as 5,
    // then the two 1s as they were listed.
    std::ranges::stable_sort(ordered, std::greater{}, [](const auto& switchable) { return switchable->priority(); });
    for (ISwitchableByState* switchable : ordered) {
        // Activation wins when an object lists the state for both; an object that lists it for
        // neither stays as it is.
        if (switchable->HasActivationState(state->id())) {
            switchable->Activate();
        } else if (switchable->HasDeactivationState(state->id())) {
            switchable->Deactivate();
        }
    }
}

}
