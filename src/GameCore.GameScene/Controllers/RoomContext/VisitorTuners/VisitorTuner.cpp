/*
 * Follows a visitor through the spawn, drop and wait-spot signals, and at each of them sets how it
 * can be interacted with, fires an animator trigger and calls a hook for the concrete tuner.
 * Products come in by another path: the object registers itself as an accept handler,
 * AcceptProduct passes the work to the concrete tuner, and HandOver places the product and
 * announces it.
 */
#include "GameCore.GameScene/Controllers/RoomContext/VisitorTuners/VisitorTuner.h"

#include "Physics/Rigidbody.h"

namespace GameCore::GameScene {

void VisitorTuner::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(vfxsController);
    inject(productsAcceptController);
    inject(acceptableProductsGroup);
    inject(visitorsCollection);
}

void VisitorTuner::Construct() {
    ControllerInternal::Construct();
    productsAcceptController->productAcceptHandlers.emplace_back(this);
    // After everyone else, so that the tuner has the last word on how a visitor comes in.
    hub->Get<IASgnl::VisitorSignals::Spawn>().On(this, &VisitorTuner::OnSpawn)->Priority(-1000);
    hub->Get<IASgnl::VisitorSignals::Drop>().On(this, &VisitorTuner::OnDrop);
    hub->Get<IASgnl::VisitorSignals::ReachedWaitSpot>().On(this, &VisitorTuner::OnReachedWaitSpot);
}

// A step without an animation returns NoTrigger; that, a missing view and a missing animator are
// all passed over silently.
void VisitorTuner::Fire(const VisitorCharacterModel& visitor, int triggerId) const {
    if (triggerId != NoTrigger && visitor.view && visitor.view->animator()) {
        visitor.view->animator()->SetTrigger(triggerId);
    }
}

void VisitorTuner::OnSpawn(const VisitorPtr& visitor) {
    VisitorCharacterView* view = visitor->view;
    vfxsController->PlayPuff(view->transform()->position(), {SpawnPuffBox[0], SpawnPuffBox[1], SpawnPuffBox[2]});
    view->interactItem()->SetInstant(false);
    Fire(*visitor, GetSpawnTriggerId());
    OnSpawnInternal(visitor.get());
}

void VisitorTuner::OnDrop(const VisitorPtr& visitor) {
    VisitorCharacterView* view = visitor->view;
    Tween::Rotate(view->transform(), Vector3(0, 0, 0), DropTurnSeconds).Link(view);
    view->SetIdle();
    // Put down, the visitor is not picked up again at once.
    const Ref<VisitorCharacterView> dropped = view;
    // The visitor may be gone when the delay ends, so the callback tests its reference before
    // using it.
    Tween::DelayedCall(DropReenableSeconds, {view, [dropped] {
                                                 if (dropped) {
                                                     dropped->interactItem()->SetEnabled(true);
                                                 }
                                             }});
    view->interactItem()->SetInstant(false);
    // A dropped visitor fires the same trigger as a spawned one.
    Fire(*visitor, GetSpawnTriggerId());
    OnDropInternal(visitor.get());
}

void VisitorTuner::OnReachedWaitSpot(const VisitorPtr& visitor) {
    VisitorCharacterView* view = visitor->view;
    if (Rigidbody* body = view->rigidbody()) {
        body->SetConstraints(RigidbodyConstraints::FreezeAll);
    }
    Fire(*visitor, GetReachedWaitSpotTriggerId());
    view->interactItem()->SetInstant(true);
    OnReachedWaitSpotInternal(visitor.get());
}

// The product's id must be in the room's group and the acceptor must be a visitor. Null entries
// are skipped, and an empty group accepts nothing.
bool VisitorTuner::CanAcceptProduct(IProductAcceptor* acceptor, ProductView* product) {
    const auto& kinds = acceptableProductsGroup->items;
    const bool inGroup =
        std::ranges::any_of(kinds, [&](const auto& kind) { return kind && kind->id == product->id(); });
    return inGroup && dynamic_cast<VisitorCharacterModel*>(acceptor);
}

void VisitorTuner::AcceptProduct(IProductAcceptor* acceptor, ProductView* product, const Callback<>& onComplete) {
    if (auto* visitor = dynamic_cast<VisitorCharacterModel*>(acceptor)) {
        AcceptProductInternal(visitor, product, onComplete);
    }
}

void VisitorTuner::SetLayer2Weight(Animator* animator, float endValue, float duration) {
    // The ease below carries the animator as its id, which is how this call finds an earlier one.
    // Without it two eases would write the same weight in turn.
    Tween::Kill(animator);
    const Ref<Animator> target = animator;
    // Layers are counted from 0, so index 1 is the second.
    Tween::Value(animator->GetLayerWeight(1), endValue, duration,
                 {animator,
                  [target](float weight) {
                      if (target) {
                          target->SetLayerWeight(1, weight);
                      }
                  }})
        .Id(animator)
        .Link(animator);
}

// The local pose is reset after the new parent is set, since it is relative to that parent. With a
// null visitor the product is still placed, but no signal is sent.
void VisitorTuner::HandOver(const VisitorPtr& visitor, ProductView* product, Transform* container) {
    product->transform()->SetParent(container, false);
    product->transform()->SetLocalPosition({});
    product->transform()->SetLocalRotation(Quaternion(1, 0, 0, 0));
    product->transform()->SetLocalScale(1.0f);
    if (visitor) {
        hub->Get<IASgnl::VisitorSignals::AcceptProduct>().Dispatch(visitor, product);
    }
}

}
