/*
 * Keeps the flags of the run and turns each call into a signal on the hub, with the level as its
 * argument. Construct queues OnReady with the ordered initializer, and that sends Ready once. The
 * guarded methods set their flag before they dispatch, so a listener that calls back in sends
 * nothing twice. Win and Fail share one flag, so the first of them decides until a revive.
 */
#include "KorvaltCore.Game/LevelSystem/Level.h"

#include "KorvaltCore.Game/Controllers/InitializeInOrderController.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(Level);

namespace Signals = KCSgnl::LevelSignals;

void Level::Describe(Fields& fields) {
    fields("_storyLevel", _storyLevel);
    fields("_levelName", _levelName);
}

void Level::Inject(Injector& inject) {
    CoreView::Inject(inject);
    inject(initializeInOrderController);
}

void Level::Construct() {
    initializeInOrderController->Add({this, &Level::OnReady}, ReadyOrder);
}

void Level::Initialize() {
    // _finished and _won outlast a revive, so Finish cannot signal a second time.
    hub->Get<KCSgnl::ReviveSignals::Apply>().On(this, [this] { _completed = _failed = false; });
}

void Level::OnReady() {
    if (!std::exchange(_started, true)) {
        hub->Get<Signals::Ready>().Dispatch(this);
    }
}

void Level::Play() {
    hub->Get<Signals::Play>().Dispatch(this);
}

void Level::Finish() {
    if (!std::exchange(_finished, true)) {
        _won = true;
        hub->Get<Signals::Finish>().Dispatch(this);
    }
}

void Level::Win() {
    if (!std::exchange(_completed, true)) {
        _won = true;
        hub->Get<Signals::Win>().Dispatch(this);
    }
}

void Level::Fail() {
    if (!std::exchange(_completed, true)) {
        _failed = true;
        hub->Get<Signals::Fail>().Dispatch(this);
    }
}

void Level::Next() {
    hub->Get<Signals::Next>().Dispatch(this);
}
void Level::Restart() {
    hub->Get<Signals::Restart>().Dispatch(this);
}
void Level::Skip() {
    hub->Get<Signals::Skip>().Dispatch(this);
}

void Level::SetStage(ILevelStage* newStage) {
    // Stages are compared by id, not by address, and the first one is accepted since there is none
    // to compare with. The new stage must not be null.
    if (_currentStage && _currentStage->id() == newStage->id()) {
        Log::Error("Same stage's id.");
        return;
    }
    Log::Info("Set stage: {}", newStage->id());
    _currentStage = newStage;
}

void Level::ReachedStage(ILevelStage* newStage) {
    SetStage(newStage);
    hub->Get<Signals::ReachedStage>().Dispatch(this);
}

const std::shared_ptr<StepModel>& Level::stepModel() {
    if (!_stepModel) {
        _stepModel = std::make_shared<StepModel>();
    }
    return _stepModel;
}

LevelVisualBounds* Level::visualBounds() {
    // A failed search is not remembered, so it is repeated on the next call.
    if (!_visualBoundsCached) {
        _visualBoundsCached = GetComponentInChildren<LevelVisualBounds>(true);
    }
    return _visualBoundsCached;
}

}
