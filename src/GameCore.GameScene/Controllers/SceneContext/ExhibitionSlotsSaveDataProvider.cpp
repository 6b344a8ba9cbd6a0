/*
 * Caches save records by key: looking up a new key inserts an empty pointer, which the null check
 * then fills, and later calls return that same shared record.
 */
#include "GameCore.GameScene/Controllers/SceneContext/ExhibitionSlotsSaveDataProvider.h"

namespace GameCore::GameScene {

std::shared_ptr<InconsistentOpeningUnitsSaveData>
ExhibitionSlotsSaveDataProvider::GetOpeningSaveData(const std::string& saveKey,
                                                    const std::vector<int>& defaultPayedIndexes) {
    // Must stay a reference, so that the assignment below lands in the map.
    auto& record = _opening[saveKey];
    if (!record) {
        record = std::make_shared<InconsistentOpeningUnitsSaveData>(saveKey, defaultPayedIndexes);
    }
    return record;
}

std::shared_ptr<SlotsFillingSaveData> ExhibitionSlotsSaveDataProvider::GetFillingSaveData(const std::string& saveKey) {
    auto& record = _filling[saveKey];
    if (!record) {
        record = std::make_shared<SlotsFillingSaveData>(saveKey);
    }
    return record;
}

}
