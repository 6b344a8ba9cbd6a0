#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Models/UpgradePropertyModel.h"

namespace KorvaltCore::Game {

/// Owns the one model of each upgrade, for as long as the app runs.
class UpgradesController final : public CoreController {
public:
    /// Made on first use. Configs with the same id share a model.
    UpgradePropertyModel* GetModel(const UpgradePropertyDataConfig* dataConfig);
    /// In the order they were made.
    const std::vector<std::shared_ptr<UpgradePropertyModel>>& models() const { return _models; }

private:
    std::vector<std::shared_ptr<UpgradePropertyModel>> _models;
};

}
