#pragma once

#include "Animation/Animator.h"
#include "GameCore.GameScene/Controllers/SceneContext/VfxsController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductsAcceptController.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsCollection.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"
#include "Tweening/Tween.h"

namespace GameCore::GameScene {

/// Holds what a visitor has been handed.
template <class C, class P>
concept AcceptContainer = requires(C container, P* product) { container.Record(product); };

/// The base of a room whose visitors are handed products rather than picking goods: it poofs each visitor in, has it
/// stand and take products of the room's group, and says how the visitor's animator shows each step. A concrete tuner
/// names the triggers and what a visitor does with a product.
class VisitorTuner : public Implements<ControllerInternal, IProductAcceptHandler> {
public:
    static constexpr const char* HandsCarry = "HandsCarry";
    static constexpr int NoTrigger = -1;
    static constexpr float SpawnPuffBox[3]{1, 1, 2};
    static constexpr float DropTurnSeconds = 0.5f;
    static constexpr float DropReenableSeconds = 2;
    static constexpr float AcceptSeconds = 0.5f;
    static constexpr float AcceptJumpPower = 1.25f;

    void Inject(Injector& inject) override;
    void Construct() override;

    bool CanAcceptProduct(IProductAcceptor* acceptor, ProductView* product) override;
    void AcceptProduct(IProductAcceptor* acceptor, ProductView* product, const Callback<>& onComplete) override;

protected:
    /// Trigger hashes of the visitor's animator, or `NoTrigger`.
    virtual int GetSpawnTriggerId() = 0;
    virtual int GetReachedWaitSpotTriggerId() = 0;
    virtual int GetProcessingTriggerId() = 0;
    virtual void OnSpawnInternal(VisitorCharacterModel* /*visitor*/) {}
    virtual void OnDropInternal(VisitorCharacterModel* /*visitor*/) {}
    virtual void OnReachedWaitSpotInternal(VisitorCharacterModel* /*visitor*/) {}
    virtual void AcceptProductInternal(VisitorCharacterModel* visitor, ProductView* product,
                                       const Callback<>& onComplete) = 0;

    /// Eases the animator's second layer to `endValue`, in place of any earlier such ease.
    void SetLayer2Weight(Animator* animator, float endValue, float duration);

    /// Records the product in the visitor's container of that type, flies it there, and hands it over.
    template <class C, class P>
        requires AcceptContainer<C, P>
    void AcceptProductAnimate(VisitorCharacterModel* visitor, P* product, const Callback<>& onComplete);

    Ref<VfxsController> vfxsController;
    Ref<ProductsAcceptController> productsAcceptController;
    Ref<ProductsGroupDataConfig> acceptableProductsGroup;
    Ref<VisitorsCollection> visitorsCollection;

private:
    void OnSpawn(const VisitorPtr& visitor);
    void OnDrop(const VisitorPtr& visitor);
    void OnReachedWaitSpot(const VisitorPtr& visitor);
    void Fire(const VisitorCharacterModel& visitor, int triggerId) const;
    void HandOver(const VisitorPtr& visitor, ProductView* product, Transform* container);
};

template <class C, class P>
    requires AcceptContainer<C, P>
void VisitorTuner::AcceptProductAnimate(VisitorCharacterModel* visitor, P* product, const Callback<>& onComplete) {
    C* container = visitor->view->template GetComponentInChildren<C>();
    if (!container) {
        Log::Error("The visitor \"{}\" has nothing to hold the product in.", visitor->view->name());
        return;
    }
    container->Record(product);
    Transform* target = container->transform();
    Transform* flying = product->transform();
    Tween::Scale(flying, target->lossyScale(), AcceptSeconds).Link(product);
    Tween::Rotate(flying, target->rotation(), AcceptSeconds).Link(product);
    const Ref<VisitorCharacterView> view = visitor->view;
    const Ref<Transform> into = target;
    const Ref<ProductView> handed = product;
    Tween::Jump(flying, target->position(), AcceptJumpPower, 1, AcceptSeconds)
        .Link(product)
        .OnComplete({this, [this, view, into, handed, onComplete] {
                         if (onComplete) {
                             onComplete();
                         }
                         if (view && into && handed) {
                             HandOver(visitorsCollection->GetModelBy(view.get()), handed.get(), into.get());
                         }
                     }});
}

}
