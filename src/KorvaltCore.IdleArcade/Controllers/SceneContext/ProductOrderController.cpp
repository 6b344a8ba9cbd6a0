/*
 * Creates an order together with its pop-up and takes both away together. The list and the caller
 * share ownership of each order, and the caller hands the same pointer back to RemoveOrder to
 * close it. Order pop-ups can also be spawned and despawned without an order, and these are not
 * recorded in `_orders`.
 */
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductOrderController.h"

#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductsController.h"
#include "KorvaltCore.IdleArcade/UI/IconPopUps.h"
#include "KorvaltCore.Plugins/Extensions/ArrayExtensions.h"

namespace KorvaltCore::IdleArcade {

void ProductOrderController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(popUpsController);
    inject(productsController);
}

std::shared_ptr<ProductOrderModel> ProductOrderController::PlaceOrder(const ProductKinds& possibleProducts,
                                                                      Transform* popUpPoint) {
    return PlaceOrder(&*ArrayExtensions::Random(possibleProducts), popUpPoint);
}

std::shared_ptr<ProductOrderModel> ProductOrderController::PlaceOrder(ProductDataConfig* dataConfig,
                                                                      Transform* popUpPoint) {
    auto order = std::make_shared<ProductOrderModel>();
    order->dataConfig = dataConfig;
    order->popUp = SpawnOrderPopUp(dataConfig->icon, popUpPoint);
    return _orders.emplace_back(std::move(order));
}

// Taken by value, so the order outlives its removal from the list and its pop-up can still be
// read. Orders are matched by pointer, so another order for the same product stays.
void ProductOrderController::RemoveOrder(std::shared_ptr<ProductOrderModel> order) {
    std::erase(_orders, order);
    DespawnOrderPopUp(order->popUp);
}

OrderPopUp* ProductOrderController::SpawnOrderPopUp(Sprite* icon, Transform* popUpPoint) {
    const Ref popUp = popUpsController->SpawnForWorld<OrderPopUp>();
    popUp->AppearOver(popUpPoint, icon);
    return popUp;
}

}
