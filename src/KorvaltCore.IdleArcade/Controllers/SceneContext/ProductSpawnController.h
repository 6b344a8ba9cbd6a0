/*
 * Declares a pool in which idle views are grouped by product id. Initialize must run before the
 * first Despawn, since it creates the parent for idle views.
 */
#pragma once

#include "Injection/Container.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductView.h"
#include "Scene/Transform.h"

namespace KorvaltCore::IdleArcade {

class ProductDataConfig;
class ProductView;
class ProductsController;

/// The scene's pool of product views.
class ProductSpawnController final : public Implements<ControllerInternal, IInitializable> {
public:
    void Inject(Injector& inject) override;
    void Initialize() override;

    ProductView* Spawn(const ProductDataConfig* productDataConfig, Transform* parent);
    /// The storage that spawned it forgets it.
    void Despawn(ProductView* productView);

private:
    Ref<ProductsController> productsController;
    Ref<Container> container;

    // Spawn looks up by the config's id and Despawn by the view's, so the two must agree for a
    // view to be reused.
    std::map<std::string, Products, std::less<>> _pools;
    Ref<Transform> _parent;
};

}
