/*
 * Reuses product views instead of creating one for each request. Despawn parks a view, inactive,
 * under a common parent, and Spawn takes the last one parked for that product id or instantiates
 * the config's template if there is none.
 */
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductSpawnController.h"

#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductsController.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorage.h"

namespace KorvaltCore::IdleArcade {

void ProductSpawnController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(productsController);
    inject(container);
}

void ProductSpawnController::Initialize() {
    _parent = container->CreateObject("ProductsPool")->transform();
}

ProductView* ProductSpawnController::Spawn(const ProductDataConfig* productDataConfig, Transform* parent) {
    Products& pool = _pools[productDataConfig->id];
    if (pool.empty()) {
        return container->Instantiate(productDataConfig->viewTemplate, parent);
    }
    ProductView* product = pool.back();
    pool.pop_back();
    product->transform()->SetParent(parent);
    product->sceneObject()->SetActive(true);
    return product;
}

void ProductSpawnController::Despawn(ProductView* productView) {
    Products& pool = _pools[productView->id()];
    // A view despawned twice must not be listed twice, or Spawn would hand the same view to two
    // callers.
    if (std::find(pool.begin(), pool.end(), productView) == pool.end()) {
        pool.emplace_back(productView);
    }
    productView->transform()->SetParent(_parent);
    productView->sceneObject()->SetActive(false);
    // The pool does not record which storage holds a view, so every storage is told to drop it.
    for (ProductStorage* storage : productsController->allStorages()) {
        storage->Despawn(productView, /*despawnToController*/ false);
    }
}

}
