#pragma once

#include "GameCore.GameScene/Saves/SlotsFillingSaveData.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/Saves/PayingSaveData.h"

namespace GameCore::GameScene {

/// Hands out one opening and one filling record a key for the whole scene, so that all tiers of an exhibition share
/// them.
class ExhibitionSlotsSaveDataProvider final : public CoreController {
public:
    /// The defaults count only on the key's first request.
    std::shared_ptr<InconsistentOpeningUnitsSaveData> GetOpeningSaveData(const std::string& saveKey,
                                                                         const std::vector<int>& defaultPayedIndexes);
    std::shared_ptr<SlotsFillingSaveData> GetFillingSaveData(const std::string& saveKey);

private:
    std::map<std::string, std::shared_ptr<InconsistentOpeningUnitsSaveData>, std::less<>> _opening;
    std::map<std::string, std::shared_ptr<SlotsFillingSaveData>, std::less<>> _filling;
};

}
