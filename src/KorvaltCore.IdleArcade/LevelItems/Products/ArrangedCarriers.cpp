/*
 * Places carried products under a container that lays out its children, and adds the hand
 * animation for a character who carries them. The base carrier's Add, GetOut and DropAll update
 * the product list and call the overrides here, which reparent products and fade the hands'
 * animator layer. The overrides rely on the moment at which the list changes relative to the call.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Products/ArrangedCarriers.h"

#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/ProductsCarriersController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductView.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "Tweening/Ease.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(BoundsMBArrangeProductsCarrier);
CONTENT_TYPE(InteractorCharacterHandsProductsCarrier);

namespace {

constexpr float ArrangeSeconds = 0.05f;
constexpr float HandsSeconds = 0.2f;

}

void BoundsMBArrangeProductsCarrier::Describe(Fields& fields) {
    ProductsCarrier::Describe(fields);
    fields("_arrangeChildrenContainer", _arrangeChildrenContainer);
}

void InteractorCharacterHandsProductsCarrier::Describe(Fields& fields) {
    BoundsMBArrangeProductsCarrier::Describe(fields);
    fields("_handsCarry", _handsCarry);
}

void InteractorCharacterHandsProductsCarrier::Inject(Injector& inject) {
    BoundsMBArrangeProductsCarrier::Inject(inject);
    inject(carriersController);
    inject(interactor);
}

void BoundsMBArrangeProductsCarrier::Arrange(bool animate) {
    if (animate) {
        // Products slide together over ArrangeSeconds after one is taken out; the base asks for
        // the instant form once a jump has landed.
        _arrangeChildrenContainer->ValidateWithAnimation(ArrangeSeconds, Ease::OutQuad);
    } else {
        _arrangeChildrenContainer->Validate();
    }
}

// Add has already put the new product under the container, so the last position is the one meant
// for it. With no positions it falls back to the container's origin.
Vector3 BoundsMBArrangeProductsCarrier::GetPositionForNew(ProductView*) {
    const auto& positions = _arrangeChildrenContainer->GetChildrenPositions();
    return positions.empty() ? Vectors::Zero : positions.back();
}

void InteractorCharacterHandsProductsCarrier::Construct() {
    hub->Get<IASgnl::VisitorSignals::Stack>().On(this, [this](InteractorCharacterModel* stacking, const VisitorPtr&) {
        // The signal tells which character is stacking, so hands of other characters ignore it.
        // Empty hands skip the drop.
        if (interactor == stacking && !IsEmpty()) {
            DropAll();
        }
    });
}

void InteractorCharacterHandsProductsCarrier::AddInternal(ProductView* product) {
    // The base appends the product before this call, so a size of 1 means that the hands were
    // empty until now. A second product finds a size of 2 and leaves the animation alone.
    if (products().size() == 1) {
        _handsCarry->ApplyAsTrigger();
        _handsCarry->SetLayerWeight(1, HandsSeconds);
    }
    BoundsMBArrangeProductsCarrier::AddInternal(product);
}

void InteractorCharacterHandsProductsCarrier::GetOutInternal(ProductView* product) {
    // The product has already left the list, so empty here means that the last one was just taken.
    if (IsEmpty()) {
        _handsCarry->SetLayerWeight(0, HandsSeconds);
    }
    BoundsMBArrangeProductsCarrier::GetOutInternal(product);
}

void InteractorCharacterHandsProductsCarrier::DropAllInternal() {
    // The base clears its list only after this returns, so products() and productsToDrop are still
    // filled during the call. DropAll doesn't pass through GetOutInternal, which is why the layer
    // is lowered here as well.
    carriersController->DropAll(this);
    _handsCarry->SetLayerWeight(0, HandsSeconds);
}

}
