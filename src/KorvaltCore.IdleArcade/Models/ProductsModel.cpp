/*
 * Keeps product amounts in memory for the kinds listed in the settings, and writes each accepted
 * change to the save data before announcing it. Add and Use go through SetAmount, so they share
 * its limits.
 */
#include "KorvaltCore.IdleArcade/Models/ProductsModel.h"

#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"

namespace KorvaltCore::IdleArcade {

ProductsModel::ProductsModel() {
    for (const auto& kind : ProductsSettings::def()->dataConfigs) {
        // A negative saved amount becomes 0, so that a saved -1 is not taken for Infinite.
        _productsAmount[kind->id] = kind->infinite ? Infinite : std::max(0, _saveData.value()->GetAmount(kind->id));
    }
}

int ProductsModel::GetAmount(std::string_view id) const {
    return Find(id).value_or(0);
}

void ProductsModel::SetAmount(std::string_view id, int amount) {
    // An unknown id and an infinite kind both leave here, with nothing saved or announced.
    if (Find(id).value_or(Infinite) == Infinite) {
        return;
    }
    amount = Math::Clamp(amount, 0, maxAmount);
    _productsAmount.find(id)->second = amount;
    _saveData.value()->SetAmount(id, amount);
    DispatchChange();
}

void ProductsModel::Add(std::string_view id, int amount) {
    if (const auto current = Find(id)) {
        // Added as doubles, since the sum of two ints can overflow. With a maximum of 10, 8 plus 5
        // gives 13, which SetAmount cuts to 10.
        SetAmount(id, Math::TruncateToInt(double(*current) + amount));
    }
}

bool ProductsModel::IsMaxAmount(std::string_view id) const {
    const auto amount = Find(id);
    return amount == Infinite || amount == maxAmount;
}

std::optional<int> ProductsModel::Find(std::string_view id) const {
    const auto found = _productsAmount.find(id);
    if (found == _productsAmount.end()) {
        Log::Error("No item with id {}", id);
        return std::nullopt;
    }
    return found->second;
}

}
