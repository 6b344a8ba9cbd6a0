/*
 * Ties a product's object in the scene to the config that defines its kind. Carriers compare
 * products by the id read through that config, so two views with equal ids count as the same kind.
 */
#pragma once

#include "KorvaltCore.Game/Misc/BoundsMB.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "Scene/Component.h"

namespace KorvaltCore::IdleArcade {

/// One product in the world.
class ProductView : public Component {
public:
    void Describe(Fields& fields) override;

    ProductDataConfig* dataConfig() const { return _dataConfig; }
    // Reads through the config without a null check, so _dataConfig must be set before a carrier
    // looks at the product.
    const std::string& id() const { return _dataConfig->id; }
    BoundsMB* bounds() const { return _boundsCached.value(); }

private:
    Ref<ProductDataConfig> _dataConfig;
    CachedComponent<BoundsMB> _boundsCached{this};
};

using Products = std::vector<Ref<ProductView>>;

}
