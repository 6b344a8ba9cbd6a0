/*
 * Brings visitors from their spawn point to a wait spot through two controllers that are joined
 * only by hub signals. Spawn and Drop start the walk along the entry path, and its end sends
 * Enter, on which the second controller reserves a spot, walks the visitor there and sends
 * ReachedWaitSpot. Stack breaks off whatever movement is under way, and a later Drop starts the
 * entry walk again.
 */
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsArrival.h"

#include "KorvaltCore.IdleArcade/API/VisitorInterfaces.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorWaitSpots.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "KorvaltCore.Plugins/Extensions/NumberExtensions.h"
#include "KorvaltCore.Plugins/Extensions/VectorExtensions.h"
#include "Scene/Transform.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

namespace {

constexpr float DropScatter = 0.5f;
constexpr float LookForSpotSeconds = 0.25f;
constexpr float SettleSeconds = 0.3f;

void BeginWalking(VisitorCharacterView& view) {
    // Path following has to be switched on again for each walk, because OnStack turns it off.
    view.SetPathFollowing(true);
    view.SetWalkingSpeed(1);
    view.pathAgent()->maxSpeed = VisitorSettings::def()->walkingSpeed;
}

}

void VisitorsEnterController::Construct() {
    hub->Get<IASgnl::VisitorSignals::Spawn>().On(this, &VisitorsEnterController::OnSpawn);
    hub->Get<IASgnl::VisitorSignals::Drop>().On(this, &VisitorsEnterController::OnDrop);
    hub->Get<IASgnl::VisitorSignals::Stack>().On(this, &VisitorsEnterController::OnStack);
}

void VisitorsEnterController::OnSpawn(const VisitorPtr& visitor) {
    visitor->view->transform()->SetPosition(enterPath->GetSpawnPoint());
    visitor->RunRoutine(MoveOnPath(visitor), "Enter");
}

void VisitorsEnterController::OnDrop(const VisitorPtr& visitor) {
    Transform* body = visitor->view->transform();
    // Detached before it is placed, so the visitor no longer moves with its former parent.
    body->SetParent(nullptr);
    const float x = NumberExtensions::RandomFromNegative(DropScatter);
    const float z = NumberExtensions::RandomFromNegative(DropScatter);
    // The height is set to 0, and the random shift keeps visitors dropped together from landing on
    // one point.
    body->SetPosition(VectorExtensions::SetY(body->position(), 0) + Vector3(x, 0, z));
    visitor->RunRoutine(MoveOnPath(visitor), "Enter");
}

void VisitorsEnterController::OnStack(InteractorCharacterModel*, const VisitorPtr& visitor) {
    visitor->view->SetPathFollowing(false);
    // Ends the entry walk or the walk to a wait spot, both of which run on the visitor. Otherwise
    // a carried visitor would walk on and still send Enter or ReachedWaitSpot.
    visitor->StopRoutines();
    visitor->view->SetWalkingSpeed(0);
    // The settling tweens run apart from the routine, so stopping routines does not end them. They
    // are found by the visitor they carry as Id.
    Tween::Kill(visitor);
}

Routine VisitorsEnterController::MoveOnPath(VisitorPtr visitor) {
    const std::vector<Vector3> points = enterPath->GetPathPoints();
    BeginWalking(*visitor->view);
    // Point 0 is skipped: with three points the visitor walks to 1 and then 2. With fewer than two
    // points, Enter is sent without a walk.
    for (std::size_t i = 1; i < points.size(); ++i) {
        co_await visitor->view->FollowPathTo(points[i]);
    }
    visitor->view->SetWalkingSpeed(0);
    hub->Get<IASgnl::VisitorSignals::Enter>().Dispatch(visitor);
}

void VisitorsWaitingAtStartController::Construct() {
    hub->Get<IASgnl::VisitorSignals::Enter>().On(this, &VisitorsWaitingAtStartController::RunMoveToWaitSpot);
}

void VisitorsWaitingAtStartController::RunMoveToWaitSpot(const VisitorPtr& visitor) {
    visitor->RunRoutine(MoveToWaitSpot(visitor), "Waiting");
}

Routine VisitorsWaitingAtStartController::MoveToWaitSpot(VisitorPtr visitor) {
    while (!waitSpotLines->HasFree()) {
        co_await Seconds(LookForSpotSeconds);
    }
    const Ref body = visitor->view->transform();
    const Ref spot = waitSpotLines->GetFree(body->position());
    // Spot and visitor are tied together before the walk, with no co_await since HasFree, so no
    // other visitor's routine can run in between.
    spot->visitorModel = visitor;
    visitor->waitSpot = spot;

    BeginWalking(*visitor->view);
    co_await visitor->view->FollowPathTo(spot->transform()->position());

    visitor->view->SetWalkingSpeed(0);
    // The tweens are not awaited, so ReachedWaitSpot goes out while the visitor is still settling.
    Tween::Move(body, spot->transform()->position(), SettleSeconds).Id(visitor);
    Tween::Rotate(body, Math::LookRotation(spot->visitorEndDirection()), SettleSeconds).Id(visitor);
    hub->Get<IASgnl::VisitorSignals::ReachedWaitSpot>().Dispatch(visitor);
}

void VisitorsEnterController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(enterPath);
}

void VisitorsWaitingAtStartController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(waitSpotLines);
}

}
