/*
 * Keeps counts that survive in a save: one record by product id, the other by unit index. Getters
 * are const and never add entries; setters report a change through the record, even when the value
 * is the same as before.
 */
#pragma once

#include "KorvaltCore.Game/SaveProperties/SaveData.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

/// The amount of each kind of product.
class ProductsRecord final : public SaveData<ProductsRecord> {
public:
    static constexpr std::string_view Alias = "ProductsSaveData";
    void Describe(Fields& fields) { fields("_amount", _amount); }

    int GetAmount(std::string_view id) const;
    void SetAmount(std::string_view id, int amount);

private:
    // The transparent comparer lets `GetAmount` look up a `string_view` without building a string.
    std::map<std::string, int, std::less<>> _amount;
};

class ProductsSaveData final : public KeyedSavePropertyData<ProductsRecord> {
public:
    using KeyedSavePropertyData::KeyedSavePropertyData;
};

/// How many visitors and products wait at each processing unit, by the unit's index.
class ProcessingUnitsRecord final : public SaveData<ProcessingUnitsRecord> {
public:
    static constexpr std::string_view Alias = "ProcessingUnitsSaveData";
    void Describe(Fields& fields);

    int GetVisitorsAmount(int index) const;
    int GetProductsAmount(int index) const;
    void SetVisitorsAmount(int index, int value) { Set(_visitorsAmount, index, value); }
    void SetProductsAmount(int index, int value) { Set(_productsAmount, index, value); }

private:
    // Shared by both setters, which pass in the list to change; it grows that list when the index
    // lies past its end.
    void Set(std::vector<int>& amounts, int index, int value);

    // The two lists grow separately, so their lengths may differ and neither tells how many units
    // exist.
    std::vector<int> _visitorsAmount;
    std::vector<int> _productsAmount;
};

class ProcessingUnitsSaveData final : public KeyedSavePropertyData<ProcessingUnitsRecord> {
public:
    using KeyedSavePropertyData::KeyedSavePropertyData;
};

}
