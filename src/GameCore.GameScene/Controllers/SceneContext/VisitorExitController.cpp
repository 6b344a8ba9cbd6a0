/*
 * Runs a visitor's departure as one routine: walk to the spawn point, stop, shrink to nothing,
 * call back, then leave the collection.
 */
#include "GameCore.GameScene/Controllers/SceneContext/VisitorExitController.h"

#include "KorvaltCore.IdleArcade/API/VisitorInterfaces.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsCollection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"
#include "Tweening/Tween.h"

namespace GameCore::GameScene {

namespace {

constexpr float ShrinkSeconds = 0.5f;

}

void VisitorExitController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(visitorEnterPath);
    inject(visitorsCollection);
}

// The visitor is taken by value, so the routine keeps its own copy across the waits.
Routine VisitorExitController::ExitWalking(VisitorPtr visitor, Action beforeVisitorRemoveCallback) {
    const Ref<VisitorCharacterView> view = visitor->view;
    view->SetPathFollowing(true);
    view->SetWalkingSpeed(1);
    co_await view->FollowPathTo(visitorEnterPath->GetSpawnPoint());

    view->SetWalkingSpeed(0);
    co_await Tween::Scale(view->transform(), 0.0f, ShrinkSeconds).Ease(Ease::InBack).Id(view);
    // The callback may be empty. It comes before the removal, while the visitor is still in the
    // collection.
    if (beforeVisitorRemoveCallback) {
        beforeVisitorRemoveCallback();
    }
    visitorsCollection->Remove(visitor);
}

}
