#pragma once

#include "KorvaltCore.Game/API/AdsInterfaces.h"
#include "KorvaltCore.Game/Configs/UpgradePropertyDataConfig.h"
#include "KorvaltCore.Game/Controllers/UpgradesController.h"
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "KorvaltCore.Game/Views/UI/Upgrades/UpgradePropertyView.h"
#include "KorvaltCore.Game/Views/UI/Windows/UIDialogWindow.h"

namespace KorvaltCore::Game {

/// Lists the upgrades of one group, a row each, and sells their next levels for the player's money or
/// for a watched video.
///
///     windowFactory->Create<UpgradesDialog>(id, {this, [=](UpgradesDialog* dialog) {
///         dialog->CreateUpgradeViews(group);
///         dialog->Show(); }});
class UpgradesDialog final : public UIDialogWindow {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    /// One row per upgrade of the group, in its order. Rows follow their models and the player's balance until the
    /// dialog is gone.
    void CreateUpgradeViews(const UpgradesGroupDataConfig* group);

    /// The player's money, which the rows spend.
    PlayerSoftCurrencyCollectModel* balance() const { return playerSoftCurrencyCollectModel; }
    /// Either may be missing.
    IAdsRVRunner* rvRunner() const { return adsRvRunner.get(); }
    IRvAnalytics* rvAnalytics() const { return _rvAnalytics.get(); }
    const std::vector<Ref<UpgradePropertyView>>& propertyViews() const { return _propertyViews; }

private:
    void ValidateAll();

    Ref<UpgradesController> upgradesController;
    Ref<PlayerSoftCurrencyCollectModel> playerSoftCurrencyCollectModel;
    Ref<IAdsRVRunner> adsRvRunner;
    Ref<IRvAnalytics> _rvAnalytics;

    Ref<Transform> _upgradesContainer;
    Ref<UpgradePropertyView> _viewTemplate;

    std::vector<Ref<UpgradePropertyView>> _propertyViews; // in the group's order
};

}
