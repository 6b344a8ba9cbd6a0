/*
 * Keeps the list of visitors that a character carries in step with each visitor's back pointer,
 * while subclasses do the carrying itself in the Internal hooks. Stack arrives as a signal and is
 * ignored unless it names this stacker's interactor; Remove is a direct call, and DropAll can come
 * either way. The collection presents several stackers as one: it sums their counts, passes on
 * their onChange and forwards DropAll.
 */
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/VisitorsStackingController.h"

#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsCollection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorWaitSpots.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"

namespace KorvaltCore::IdleArcade {

void VisitorsStackingController::Construct() {
    if (InteractSettings::def()->enableDropAll) {
        hub->Get<IASgnl::Misc::DropAll>().On(this, &VisitorsStackingController::DropAll);
    }
    hub->Get<IASgnl::VisitorSignals::Stack>().On(this, &VisitorsStackingController::Stack);
}

void VisitorsStackingController::Stack(InteractorCharacterModel* character, const VisitorPtr& visitor) {
    if (interactor != character) {
        return;
    }
    if (std::ranges::count(visitors, visitor) > 0) {
        Log::Error("Already in list");
        return;
    }
    // Both ends of the link are cleared, so the spot no longer points at a visitor who has left
    // it.
    if (VisitorWaitSpot* spot = std::exchange(visitor->waitSpot, nullptr)) {
        spot->visitorModel = nullptr;
    }
    visitor->stackingController = this;
    visitors.push_back(visitor);
    // The visitor is already listed and linked when the hook runs. A false result undoes both, and
    // onChange still fires below.
    if (!StackInternal(visitor)) {
        visitor->stackingController = nullptr;
        std::erase(visitors, visitor);
    }
    onChange.Dispatch();
}

// Taken by value because the argument may refer to an element of visitors, which the erase would
// overwrite or destroy before the visitor is used again.
void VisitorsStackingController::Remove(VisitorPtr visitor) {
    if (std::erase(visitors, visitor) > 0) {
        visitor->stackingController = nullptr;
        RemoveInternal(visitor);
        onChange.Dispatch();
    }
}

void VisitorsStackingController::DropAll() {
    if (visitors.empty()) {
        return;
    }
    // The list is emptied first, so neither the hook nor a Drop handler still finds these visitors
    // in it; the local copy keeps them for the loop.
    const std::vector<VisitorPtr> dropped = std::exchange(visitors, {});
    DropAllInternal();
    for (const VisitorPtr& visitor : dropped) {
        visitor->stackingController = nullptr;
        visitor->collection->hub->Get<IASgnl::VisitorSignals::Drop>().Dispatch(visitor);
    }
}

void VisitorsStackingsCollection::Construct() {
    for (const auto& stacker : stackingControllers) {
        stacker->onChange.On(&onChange, &TheSignal<>::Dispatch);
    }
}

int VisitorsStackingsCollection::visitorsCount() const {
    std::size_t count = 0;
    for (const auto& stacker : stackingControllers) {
        count += stacker->visitors.size();
    }
    return static_cast<int>(count);
}

VisitorPtr VisitorsStackingsCollection::GetLast() const {
    return stackingControllers.empty() || stackingControllers.front()->visitors.empty()
               ? nullptr
               : stackingControllers.front()->visitors.back();
}

void VisitorsStackingsCollection::DropAll() {
    for (const auto& stacker : stackingControllers) {
        stacker->DropAll();
    }
}

void VisitorsStackingController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(interactor);
}

void VisitorsStackingsCollection::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject.Local(stackingControllers);
}

}
