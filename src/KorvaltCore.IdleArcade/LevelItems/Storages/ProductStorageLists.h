/*
 * Offers two views of a group of storages: a plain list searched by product kind, and a list of
 * purchasable units that each lead to the storage on their own object.
 */
#pragma once

#include "KorvaltCore.Game/Misc/CachedChildrenList.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitViews.h"

namespace KorvaltCore::IdleArcade {

class ProductDataConfig;

/// The storages below an object.
class ProductStoragesList final : public CachedChildrenList<ProductStorage> {
public:
    /// The first of that kind, or null.
    ProductStorage* GetByProduct(std::string_view id) const;
    // The config must not be null, since its id is read straight away.
    ProductStorage* GetByProduct(const ProductDataConfig* dataConfig) const { return GetByProduct(dataConfig->id); }
};

/// A storage as a unit that can be bought.
class ProductStorageUnitView final : public UnitView {
public:
    ProductStorage* productStorage() const { return _productStorageCached.value(); }

private:
    CachedComponent<ProductStorage> _productStorageCached{this};
};

// Adds a save key prefix to the units and selling options of `UnitViews`; it is described with
// them and only read from outside.
class ProductStorageUnitViews : public UnitViews<ProductStorageUnitView> {
public:
    void Describe(Fields& fields) override;

    const std::string& saveKeyPrefix() const { return _saveKeyPrefix; }

private:
    std::string _saveKeyPrefix;
};

}
