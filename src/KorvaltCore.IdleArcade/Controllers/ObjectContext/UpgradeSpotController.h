/*
 * Declares the controller that joins one upgrade to one pay section by overriding the payment
 * hooks of PayingController. The injected view and config say where and what is sold; the model
 * and the save property are derived from the config, in Initialize and Construct respectively.
 */
#pragma once

#include "KorvaltCore.Game/Configs/UpgradePropertyDataConfig.h"
#include "KorvaltCore.Game/Controllers/UpgradesAvailabilityWatchController.h"
#include "KorvaltCore.Game/Controllers/UpgradesController.h"
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "KorvaltCore.Game/Models/UpgradePropertyModel.h"
#include "KorvaltCore.Game/SaveProperties/SaveProperty.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/PayingController.h"

namespace KorvaltCore::IdleArcade {

class InteractSpot;
class InteractorCharactersCollection;
class PaySection;
class UpgradeSpotView;

/// Sells the levels of one upgrade at a spot on the floor.
class UpgradeSpotController final : public PayingController {
public:
    void Inject(Injector& inject) override;
    void Construct() override;
    void Initialize() override;

    /// Draws attention while the next level is affordable.
    void ValidateAttract();
    // Copies the model's current price to the section, so it can run only once Initialize has set
    // the model.
    void ValidatePaySection();

private:
    void ValidateInternal(bool animateRequest) override;
    void SavePayedAmountInternal(PaySection* section) override;
    void OnPayed(PaySection* section) override;
    void Celebrate();
    // May be null, which callers have to check.
    InteractSpot* attractSpot() const;

    Ref<UpgradesController> upgradesController;
    Ref<UpgradesAvailabilityWatchController> upgradesAvailabilityWatchController;
    Ref<UpgradeSpotView> view;
    Ref<UpgradePropertyDataConfig> upgradeConfig;
    Ref<PlayerSoftCurrencyCollectModel> playerSoftCurrencyCollectModel;
    Ref<InteractorCharactersCollection> interactorCharactersCollection;

    Ref<UpgradePropertyModel> _model;
    // Optional because its key needs the injected config, which is not there yet when the
    // controller is created.
    std::optional<TheSaveProperty<int>> _payedSaveProperty;
};

}
