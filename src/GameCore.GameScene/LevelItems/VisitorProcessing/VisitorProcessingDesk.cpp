/*
 * Passes a slot's state changes on to a handler that shows them on the detective's animator and
 * screen. The slot holds the current state and filters out repeats; the handler stores no state
 * and works from the old and new values it is given.
 */
#include "GameCore.GameScene/LevelItems/VisitorProcessing/VisitorProcessingDesk.h"

#include "Core/Random.h"

namespace GameCore::GameScene {

CONTENT_TYPE(VisitorPerformanceUnit);
CONTENT_TYPE(VisitorProcessingSlotModule);
CONTENT_TYPE(DetectiveDeskStatesHandler);
CONTENT_TYPE(DetectivesGradualUnlocker);
CONTENT_TYPE(VisitorProcessingSlotModules);

namespace {

const Animator::ParameterId StartTyping{"StartTyping"};
const Animator::ParameterId StopTyping{"StopTyping"};

}

void VisitorProcessingSlotModule::Describe(Fields& fields) {
    fields("_visitingUnitModule", _visitingUnitModule);
    fields("_statesHandler", _statesHandler);
    fields("_processorAcceptProductPoint", _processorAcceptProductPoint);
}

// A slot starts as Waiting, so setting Waiting first does nothing. The new state is stored before
// the handler is called, so `state()` already returns it during that call. A slot without a
// handler still keeps its state.
void VisitorProcessingSlotModule::SetState(State value) {
    if (value == _state) {
        return;
    }
    const State old = _state;
    _state = value;
    if (_statesHandler) {
        _statesHandler->SetState(old, value);
    }
}

void DetectiveDeskStatesHandler::Describe(Fields& fields) {
    fields("_idleScreenMaterials", _idleScreenMaterials);
    fields("_screenRenderer", _screenRenderer);
    fields("_screenMaterialIndex", _screenMaterialIndex);
    fields("_characterAnimator", _characterAnimator);
    fields("_sleepAnimatorApplier", _sleepAnimatorApplier);
    fields("_workingScreen", _workingScreen);
}

// Picks one idle picture at random for this desk and puts it in the chosen material slot; without
// a renderer or pictures the screen stays as it is.
void DetectiveDeskStatesHandler::Start() {
    if (_screenRenderer && !_idleScreenMaterials.empty()) {
        const int pick = Random::Range(0, static_cast<int>(_idleScreenMaterials.size()));
        _screenRenderer->SetMaterial(_idleScreenMaterials[pick], _screenMaterialIndex);
    }
}

// Each visual part is optional and skipped when unset.
void DetectiveDeskStatesHandler::SetState(State currState, State newState) {
    switch (newState) {
    case State::Sleeping:
        if (_sleepAnimatorApplier) {
            _sleepAnimatorApplier->SetLayerWeight(1, SleepBlendSeconds);
        }
        break;
    case State::Processing:
        if (_workingScreen) {
            _workingScreen->sceneObject()->SetActive(true);
        }
        if (_characterAnimator) {
            _characterAnimator->SetTrigger(StartTyping);
        }
        break;
    // Waiting undoes what the state being left had set up, which is why `currState` matters.
    // Coming from Sleeping, the sleep layer blends back to 0 over half a second; coming from
    // Processing, the working screen is hidden and typing stops.
    case State::Waiting:
        if (currState == State::Sleeping && _sleepAnimatorApplier) {
            _sleepAnimatorApplier->SetLayerWeight(0, SleepBlendSeconds);
        } else if (currState == State::Processing) {
            if (_workingScreen) {
                _workingScreen->sceneObject()->SetActive(false);
            }
            if (_characterAnimator) {
                _characterAnimator->SetTrigger(StopTyping);
            }
        }
        break;
    }
}

}
