/*
 * Walks a visitor with its path agent, and lets a character that can carry visitors pick it up.
 * The interact item sits on the same object as the view; it looks up the visitor's model by that
 * view and dispatches a Stack signal, leaving the pick-up itself to whoever listens.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"

#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/VisitorsStackingController.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsCollection.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(VisitorCharacterView);
CONTENT_TYPE(VisitorInteractItem);

void VisitorCharacterView::Describe(Fields& fields) {
    CharacterView::Describe(fields);
    fields("_canEscape", _canEscape);
    fields("_escapeTime", _escapeTime);
}

void VisitorCharacterView::Inject(Injector& inject) {
    CharacterView::Inject(inject);
    inject(routineRunner);
}

void VisitorInteractItem::Inject(Injector& inject) {
    inject(visitorsCollection);
}

VisitorInteractItem* VisitorCharacterView::interactItem() const {
    return _interactItemCached.value();
}

void VisitorCharacterView::SetPathFollowing(bool follow) {
    const Ref agent = pathAgent();
    agent->canMove = follow;
    agent->canSearch = follow;
    // A body is optional. Its rotation is frozen when following starts, and stopping does not
    // release it.
    if (follow && rigidbody()) {
        rigidbody()->SetFreezeRotation(true);
    }
}

Routine VisitorCharacterView::FollowPathTo(Vector3 destination) {
    const Ref agent = pathAgent();
    agent->SetDestination(destination);
    // The condition refers to the local agent, which lives in the coroutine's frame for as long as
    // the wait lasts.
    co_await Until([&] { return agent->reachedDestination(); });
}

bool VisitorInteractItem::CanInteract(InteractorCharacterModel* interactorModel) {
    const VisitorsStackingsCollection* stackings = interactorModel->visitorsStackingsCollection;
    // A character without a stackings collection counts as one that cannot carry.
    return stackings && stackings->canCarry();
}

void VisitorInteractItem::Interact(InteractorCharacterModel* interactorModel) {
    // A view that has no model in the collection is ignored, so listeners get a model with each
    // signal.
    if (const VisitorPtr model = visitorsCollection->GetModelBy(visitor())) {
        visitor()->hub->Get<IASgnl::VisitorSignals::Stack>().Dispatch(interactorModel, model);
    }
}

}
