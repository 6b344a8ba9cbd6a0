/*
 * Finds a storage by the id of its product and registers the save key prefix on top of the options
 * inherited from `UnitViews`.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorageLists.h"

#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(ProductStoragesList);
CONTENT_TYPE(ProductStorageUnitView);
CONTENT_TYPE(ProductStorageUnitViews);

void ProductStorageUnitViews::Describe(Fields& fields) {
    UnitViews::Describe(fields);
    fields("_saveKeyPrefix", _saveKeyPrefix);
}

ProductStorage* ProductStoragesList::GetByProduct(std::string_view id) const {
    // Searches in list order, so with two storages of one kind the later is never returned.
    const auto found = std::ranges::find(list(), id, &ProductStorage::id);
    return found == end() ? nullptr : found->get();
}

}
