#pragma once

#include "KorvaltCore.Game/Models/CoreModel.h"
#include "KorvaltCore.IdleArcade/Saves/ProductsSaveData.h"

namespace KorvaltCore::IdleArcade {

/// The saved registry of how many there are of each kind of product.
class ProductsModel final : public CoreModel {
public:
    static constexpr int Infinite = -1;

    ProductsModel();

    /// An id that the settings do not list is logged as an error.
    int GetAmount(std::string_view id) const;
    /// Clamped to 0 .. `maxAmount`; an infinite kind stays as it is.
    void SetAmount(std::string_view id, int amount);
    void Add(std::string_view id, int amount);
    void Use(std::string_view id) { Add(id, -1); }
    bool IsMaxAmount(std::string_view id) const;

    int maxAmount = 10;

private:
    std::optional<int> Find(std::string_view id) const;

    std::map<std::string, int, std::less<>> _productsAmount;
    ProductsSaveData _saveData{"Products"};
};

}
