/*
 * Takes each visitor from the `Operate` signal through one routine: claim a place in the line,
 * walk there, wait for payment, free the place and leave. The routine and the player's interaction
 * meet in `_visitorsWaitingToPay`. A visitor joins that list on arrival, and the wait is given a
 * test that holds as long as the visitor is listed. `OnInteract` collects the money and takes the
 * served visitors off the list, which is what lets their routines go on.
 */
#include "GameCore.GameScene/Controllers/SceneContext/CashierDeskController.h"

#include "GameCore.GameScene/Controllers/SceneContext/VisitorExitController.h"
#include "GameCore.GameScene/LevelItems/CashierDesk/CashierDeskView.h"
#include "GameCore.GameScene/LevelItems/Products/PackProduct.h"
#include "GameCore.GameScene/Misc/GCSgnl.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/PopUpSpawnerController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductSpawnController.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsWaitLineController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractSpot.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "Tweening/Tween.h"

namespace GameCore::GameScene {

namespace {

constexpr int MaxBillsPerVisitor = 5;
// The delay is the visitor's index times this value, so the third visitor's money (index 2) starts
// after 0.2 seconds.
constexpr float BillsStagger = 0.1f; // seconds between two visitors' money
constexpr float PaymentHeight = 1;   // above the visitor's feet

}

void CashierDeskController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(view);
    inject(waitLineController);
    inject(productSpawnController);
    inject(exitController);
    inject(popUpSpawnerController);
}

void CashierDeskController::Construct() {
    hub->Get<IASgnl::VisitorSignals::Operate>().On(this, &CashierDeskController::OnGotPack);
    waitLineController->SetPointPositions(view->waitPoints()->GetPoints());
    waitLineController->isActionAndFirstPointTheSame = true;
    Ref(view->interactItem())->onInteract.On(this, &CashierDeskController::OnInteract);
}

void CashierDeskController::OnGotPack(const VisitorPtr& visitor) {
    visitor->RunRoutine(GoToCashierDesk(visitor), "CashierDesk");
}

bool CashierDeskController::IsWaiting(const VisitorPtr& visitor) const {
    return std::ranges::find(_visitorsWaitingToPay, visitor) != _visitorsWaitingToPay.end();
}

void CashierDeskController::AddWaitingVisitor(const VisitorPtr& visitor) {
    // A visitor is listed at most once, so one interaction cannot charge it twice, and a repeated
    // call sends no second signal.
    if (IsWaiting(visitor)) {
        return;
    }
    _visitorsWaitingToPay.push_back(visitor);
    hub->Get<GCSgnl::VisitorSignals::WaitAtCashierDesk>().Dispatch(visitor);
}

void CashierDeskController::RemoveWaitingVisitor(const VisitorPtr& visitor) {
    std::erase(_visitorsWaitingToPay, visitor);
}

// The visitor is taken by value because the coroutine outlives the call in `OnGotPack`, whose
// parameter is only a reference.
Routine CashierDeskController::GoToCashierDesk(VisitorPtr visitor) {
    using Wrapper = VisitorsWaitLineController::VisitorWrapper;
    const auto wrapper = std::make_shared<Wrapper>(Wrapper{visitor, waitLineController->GetFreeWaitPoint()});
    // The point is given its visitor before the walk begins, not on arrival.
    wrapper->waitPoint->visitorModel = visitor;
    visitor->view->pathAgent()->maxSpeed = VisitorSettings::def()->walkingSpeed;

    co_await waitLineController->WalkToLineAndWait(
        wrapper, view->visitorLookDirection(),
        [this, visitor] {
            AddWaitingVisitor(visitor);
            if (const Ref spot = view->interactItem()->attractSpot) {
                spot->PlayAttract();
            }
        },
        [this, visitor] { return IsWaiting(visitor); });

    // For a visitor served by `OnInteract` the point was already cleaned there; this call also
    // covers one taken off the list by `RemoveWaitingVisitor`.
    waitLineController->CleanPointByVisitor(visitor);
    // The pack stays with the visitor through payment, since `OnInteract` reads its price, and
    // goes back to the spawner only in this callback. The lambda holds the view itself, so it does
    // not depend on what `visitor->view` is by then.
    co_await exitController->ExitWalking(visitor, [this, view = Ref(visitor->view)] {
        if (const Ref pack = view->GetComponentInChildren<PackProduct>()) {
            pack->Restore();
            productSpawnController->Despawn(pack);
        }
    });
}

void CashierDeskController::OnInteract(InteractorCharacterModel*, CashierDeskView*) {
    // Works on a copy, so that a visitor who joins the list while the calls below run neither
    // disturbs the loop nor counts as served.
    const std::vector<VisitorPtr> served = _visitorsWaitingToPay;
    MoneyStorage* storage = Ref(view->moneyStorageModule())->moneyStorage();
    for (std::size_t i = 0; i < served.size(); ++i) {
        const VisitorPtr& visitor = served[i];
        const Ref<VisitorCharacterView> visitorView = visitor->view;
        const Ref pack = visitorView->GetComponentInChildren<PackProduct>();
        // A visitor without a pack pays 0 but is still served and leaves the line.
        const int amount = pack ? pack->price : 0;
        // Fixed now and captured by value, so the popup rises where the visitor stood when served,
        // even if it has walked on during the delay.
        const Vector3 start = visitorView->transform()->position() + Vectors::Up * PaymentHeight;
        const float delay = static_cast<float>(i) * BillsStagger;

        storage->AddWithAnimation(start, amount, MaxBillsPerVisitor, delay);
        Tween::DelayedCall(
            delay, {visitorView, [this, start, amount] { popUpSpawnerController->SpawnEarnAmount(start, amount); }})
            .Id(visitorView)
            .Link(visitorView);
        waitLineController->CleanPointByVisitor(visitor);
    }
    // Removes just the visitors in the copy; anyone added since stays listed for the next
    // interaction.
    std::erase_if(_visitorsWaitingToPay,
                  [&](const VisitorPtr& visitor) { return std::ranges::find(served, visitor) != served.end(); });
    // Sent after the removal, so listeners find the served visitors already gone from the list. It
    // goes out once an interaction, however many were served.
    hub->Get<GCSgnl::CashierDeskSignals::CashOut>().Dispatch();
    if (const Ref spot = view->interactItem()->attractSpot) {
        spot->StopAttract();
    }
}

}
