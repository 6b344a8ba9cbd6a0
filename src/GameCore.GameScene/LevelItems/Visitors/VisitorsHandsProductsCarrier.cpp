/*
 * Ties the weight of an animator layer to whether the visitor carries anything, leaving the
 * arranging of products to the base class.
 */
#include "GameCore.GameScene/LevelItems/Visitors/VisitorsHandsProductsCarrier.h"

namespace GameCore::GameScene {

CONTENT_TYPE(VisitorsHandsProductsCarrier);

void VisitorsHandsProductsCarrier::Describe(Fields& fields) {
    BoundsMBArrangeProductsCarrier::Describe(fields);
    fields("_handsCarry", _handsCarry);
}

void VisitorsHandsProductsCarrier::AddInternal(ProductView* product) {
    // The new product is already counted here, so a size of 1 means the hands were empty before.
    if (products().size() == 1 && _handsCarry) {
        _handsCarry->ApplyAsTrigger();
        _handsCarry->SetLayerWeight(1, HandsSeconds);
    }
    BoundsMBArrangeProductsCarrier::AddInternal(product);
}

void VisitorsHandsProductsCarrier::GetOutInternal(ProductView* product) {
    if (IsEmpty() && _handsCarry) {
        _handsCarry->SetLayerWeight(0, HandsSeconds);
    }
    BoundsMBArrangeProductsCarrier::GetOutInternal(product);
}

}
