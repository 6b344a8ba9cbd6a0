/*
 * Declares a label that sits on the same object as a storage and redraws itself when the products
 * model changes.
 */
#pragma once

#include "KorvaltCore.Game/Core/CoreBehaviour.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorage.h"
#include "Rendering/WorldText.h"

namespace KorvaltCore::IdleArcade {

class ProductsController;

/// Shows the registry's amount of the kind in the storage on its object.
class ProductStorageAmountDisplay final : public InjCoreBehaviour {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override;

private:
    void ValidateInternal(bool animate) override;

    Ref<ProductsController> productsController;

    Ref<WorldText> _txtCount;
    // Supplies only the product id; the amount comes from the controller's model, not from the
    // storage's `count`.
    CachedComponent<ProductStorage> _storageCached{this};
};

}
