/*
 * Looks a model up by its config's id, and makes and keeps one if there is none.
 */
#include "KorvaltCore.Game/Controllers/UpgradesController.h"

namespace KorvaltCore::Game {

UpgradePropertyModel* UpgradesController::GetModel(const UpgradePropertyDataConfig* dataConfig) {
    if (!dataConfig) {
        throw std::invalid_argument("An upgrade's config is not set");
    }
    // The returned pointer survives growth of the vector, which holds shared pointers rather than
    // the models.
    const auto found = std::ranges::find(_models, dataConfig->id, &UpgradePropertyModel::id);
    return (found != _models.end() ? *found : _models.emplace_back(std::make_shared<UpgradePropertyModel>(dataConfig)))
        .get();
}

}
