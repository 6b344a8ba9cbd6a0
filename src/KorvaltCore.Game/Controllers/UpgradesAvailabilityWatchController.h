#pragma once

#include "KorvaltCore.Game/Controllers/UpgradesController.h"
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"

namespace KorvaltCore::Game {

/// Tells the scene, whenever the player's money changes, whether it would buy any upgrade.
class UpgradesAvailabilityWatchController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    bool IsCanBeUpdated(const UpgradePropertyModel* model) const;
    /// Of the upgrades that have a model so far.
    bool IsAnyItemCanBeUpdated() const;
    bool IsAnyItemCanBeUpdated(const UpgradesGroupDataConfig* group) const;
    bool IsAnyItemCanBeUpdated(const std::vector<Ref<UpgradePropertyDataConfig>>& configs) const;

private:
    void OnCurrencyChange();

    Ref<UpgradesController> upgradesController;
    Ref<PlayerSoftCurrencyCollectModel> playerSoftCurrency;

    float _lastTimeCheck = 0;
    double _lastBalance = 0;
};

}
