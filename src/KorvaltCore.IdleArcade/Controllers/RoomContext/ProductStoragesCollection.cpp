/*
 * Keeps the storages that are added to it, registers itself with the products controller, and
 * finds a storage by product id.
 */
#include "KorvaltCore.IdleArcade/Controllers/RoomContext/ProductStoragesCollection.h"

#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductsController.h"

namespace KorvaltCore::IdleArcade {

void ProductStoragesCollection::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(productsController);
}

void ProductStoragesCollection::Construct() {
    productsController->AddStoragesCollection(this);
}

void ProductStoragesCollection::AddStorage(ProductStorage* storage) {
    // A storage added twice is logged and skipped, so the list holds each one once.
    if (std::find(storages.begin(), storages.end(), storage) != storages.end()) {
        Log::Error("ProductStorage {} is already in list.", storage->name());
        return;
    }
    storages.emplace_back(storage);
}

ProductStorage* ProductStoragesCollection::GetStorage(std::string_view id) const {
    // Searches in the order of adding; a second storage with the same id is reachable only through
    // the list itself.
    const auto found = std::ranges::find(storages, id, &ProductStorage::id);
    return found == storages.end() ? nullptr : found->get();
}

}
