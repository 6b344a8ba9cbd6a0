#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

class ProductStorage;
class ProductStoragesCollection;
class ProductsModel;
class ProductsPanel;

/// Changes the products registry, keeps its panel up to date, and knows every room's storages.
class ProductsController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    void AddStoragesCollection(ProductStoragesCollection* collection);
    /// Room by room, in order of registration.
    std::vector<ProductStorage*> allStorages() const;
    std::vector<ProductStorage*> GetStoragesById(std::string_view id) const;

    void Add(std::string_view id, int amount, bool pulse);
    void Use(std::string_view id, bool pulse) { Add(id, -1, pulse); }

    Ref<ProductsModel> model;
    Ref<ProductsPanel> panel;
    std::vector<Ref<ProductStoragesCollection>> storageCollections;

private:
    void RefreshPanel();
};

}
