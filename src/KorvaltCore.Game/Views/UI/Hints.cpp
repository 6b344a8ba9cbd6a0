/*
 * Hints that listen for state switches and remove themselves when the state named by `_state` is
 * entered, or at the first drag after that. Both kinds subscribe in Construct() and end in
 * FadeAndDestroy().
 */
#include "KorvaltCore.Game/Views/UI/Hints.h"

#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/States/StateMachine.h"
#include "KorvaltCore.Plugins/EventCatchers/EventCatcher.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(DeactivateHintViewOnState);
CONTENT_TYPE(DeactivateHintViewOnStateWithDrag);

namespace {

constexpr float FadeSeconds = 0.5f;

}

void HintView::Inject(Injector& inject) {
    CoreUIView::Inject(inject);
    inject(eventCatcher);
}

void HintView::FadeAndDestroy() {
    // To full strength, not to nothing: the hint stays in sight for the fade and then goes at once.
    Tween::To(canvasGroup(), &CanvasGroup::alpha, 1.0f, FadeSeconds).OnComplete({this, [this] { Destroy(0); }});
}

void DeactivateHintViewOnState::Describe(Fields& fields) {
    HintView::Describe(fields);
    fields("_state", _state);
}

void DeactivateHintViewOnState::Construct() {
    // OffWhen ties the subscription to the hint's life, so that a later switch does not call into
    // a destroyed hint.
    hub->Get<KCSgnl::StateMachineSignals::Switch>().On(this, &DeactivateHintViewOnState::OnSwitch)->OffWhen([this] {
        return isDestroyed;
    });
}

void DeactivateHintViewOnState::OnSwitch(State* state) {
    // A switch may carry no state, so the pointer is tested before its id is read.
    if (state && state->id() == _state) {
        FadeAndDestroy();
    }
}

void DeactivateHintViewOnStateWithDrag::Describe(Fields& fields) {
    HintView::Describe(fields);
    fields("_state", _state);
}

void DeactivateHintViewOnStateWithDrag::Construct() {
    hub->Get<KCSgnl::StateMachineSignals::Switch>()
        .On(this, &DeactivateHintViewOnStateWithDrag::OnSwitch)
        ->OffWhen([this] { return isDestroyed; });
}

void DeactivateHintViewOnStateWithDrag::OnSwitch(State* state) {
    if (state && state->id() == _state) {
        // Leaving the state does not cancel this wait: the next drag removes the hint even if
        // another state is running by then.
        eventCatcher->onDrag.Once(this, [this] { FadeAndDestroy(); });
    }
}

}
