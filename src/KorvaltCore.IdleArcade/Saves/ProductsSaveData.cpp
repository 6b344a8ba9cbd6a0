/*
 * Reading an unknown product or unit gives 0, while writing one creates its entry. Each write
 * stores the value before it dispatches the change.
 */
#include "KorvaltCore.IdleArcade/Saves/ProductsSaveData.h"

namespace KorvaltCore::IdleArcade {

namespace {

int AmountAt(const std::vector<int>& amounts, int index) {
    return index >= 0 && index < std::ssize(amounts) ? amounts[index] : 0;
}

}

int ProductsRecord::GetAmount(std::string_view id) const {
    const auto found = _amount.find(id);
    return found == _amount.end() ? 0 : found->second;
}

void ProductsRecord::SetAmount(std::string_view id, int amount) {
    _amount[std::string(id)] = amount;
    DispatchChange();
}

void ProcessingUnitsRecord::Describe(Fields& fields) {
    fields("_visitorsAmount", _visitorsAmount);
    fields("_productsAmount", _productsAmount);
}

int ProcessingUnitsRecord::GetVisitorsAmount(int index) const {
    return AmountAt(_visitorsAmount, index);
}
int ProcessingUnitsRecord::GetProductsAmount(int index) const {
    return AmountAt(_productsAmount, index);
}

void ProcessingUnitsRecord::Set(std::vector<int>& amounts, int index, int value) {
    // Growth fills the gap with zeros: writing 5 at index 3 of an empty list gives 0, 0, 0, 5. A
    // negative index skips the growth and makes `at` throw.
    if (index >= std::ssize(amounts)) {
        amounts.resize(index + 1);
    }
    amounts.at(index) = value;
    DispatchChange();
}

}
