#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Controllers/PopUpsController.h"
#include "KorvaltCore.Game/Models/CoreModel.h"
#include "KorvaltCore.Game/Views/UI/PopUps/PopUpView.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "Rendering/Sprite.h"
#include "Scene/Transform.h"

namespace KorvaltCore::IdleArcade {

class OrderPopUp;
class ProductDataConfig;
class ProductsController;

/// A wish for one kind of product, and the pop-up that shows it.
class ProductOrderModel final : public CoreModel {
public:
    Ref<ProductDataConfig> dataConfig;
    Ref<OrderPopUp> popUp;
};

/// Keeps the open orders, and shows order pop-ups.
class ProductOrderController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;

    /// For one of the kinds, at random.
    std::shared_ptr<ProductOrderModel> PlaceOrder(const ProductKinds& possibleProducts, Transform* popUpPoint);
    std::shared_ptr<ProductOrderModel> PlaceOrder(ProductDataConfig* dataConfig, Transform* popUpPoint);
    void RemoveOrder(std::shared_ptr<ProductOrderModel> order);

    OrderPopUp* SpawnOrderPopUp(Sprite* icon, Transform* popUpPoint);
    void DespawnOrderPopUp(PopUpView* popUpView) { popUpsController->Despawn(popUpView); }

private:
    Ref<PopUpsController> popUpsController;
    Ref<ProductsController> productsController;

    std::vector<std::shared_ptr<ProductOrderModel>> _orders;
};

}
