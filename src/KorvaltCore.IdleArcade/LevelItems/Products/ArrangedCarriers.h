#pragma once

#include "KorvaltCore.Game/Misc/AnimatorParameterApplier.h"
#include "KorvaltCore.Game/Tiny/BoundsMbs/BoundsMBArrangeChildren.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductsCarrier.h"
#include "Scene/Transform.h"

namespace KorvaltCore::IdleArcade {

class InteractorCharacterModel;
class ProductView;
class ProductsCarriersController;

/// Stacks its products as the children of a container that arranges them by their bounds.
class BoundsMBArrangeProductsCarrier : public ProductsCarrier {
public:
    void Describe(Fields& fields) override;

    Transform* container() const override { return _arrangeChildrenContainer->transform(); }

protected:
    void AddInternal(ProductView* product) override { product->transform()->SetParent(container()); }
    void GetOutInternal(ProductView* product) override { product->transform()->SetParent(nullptr); }
    void Arrange(bool animate) override;
    Vector3 GetPositionForNew(ProductView* product) override;
    void DropAllInternal() override {}

private:
    Ref<BoundsMBArrangeChildren> _arrangeChildrenContainer;
};

/// A character's hands: they rise while they hold something, and empty when the character picks a visitor up.
class InteractorCharacterHandsProductsCarrier final : public BoundsMBArrangeProductsCarrier {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override;

private:
    void AddInternal(ProductView* product) override;
    void GetOutInternal(ProductView* product) override;
    void DropAllInternal() override;

    Ref<ProductsCarriersController> carriersController;
    Ref<InteractorCharacterModel> interactor;

    Ref<AnimatorParameterApplier> _handsCarry;
};

}
