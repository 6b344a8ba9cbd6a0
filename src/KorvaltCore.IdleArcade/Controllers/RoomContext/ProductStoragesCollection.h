/*
 * Declares the list of storages, with lookup by id or by product config.
 */
#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorage.h"

namespace KorvaltCore::IdleArcade {

class ProductStorage;
class ProductsController;

/// The storages of one room.
class ProductStoragesCollection final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    void AddStorage(ProductStorage* storage);
    /// The first of that kind, or null.
    ProductStorage* GetStorage(std::string_view id) const;
    // Casts the first storage with the config's id. The result is null when there is none, and
    // also when that first one is not a T, even if a later one would be.
    template <class T = ProductStorage>
    T* GetStorage(const ProductDataConfig* dataConfig) const {
        return dynamic_cast<T*>(GetStorage(dataConfig->id));
    }

    std::vector<Ref<ProductStorage>> storages;

private:
    Ref<ProductsController> productsController;
};

}
