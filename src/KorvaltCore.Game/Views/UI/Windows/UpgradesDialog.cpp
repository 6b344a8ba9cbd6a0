/*
 * Builds a row for each upgrade of a group and rechecks the rows whenever the player's balance
 * changes. Each row gets its model from the controller and this dialog as its owner, through which
 * it reaches the balance, the video runner and the analytics. Injection must come before
 * `CreateUpgradeViews`, which uses the controller and the balance unchecked.
 */
#include "KorvaltCore.Game/Views/UI/Windows/UpgradesDialog.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(UpgradesDialog);

void UpgradesDialog::Describe(Fields& fields) {
    UIDialogWindow::Describe(fields);
    fields("_upgradesContainer", _upgradesContainer);
    fields("_viewTemplate", _viewTemplate);
}

void UpgradesDialog::Inject(Injector& inject) {
    UIDialogWindow::Inject(inject);
    inject(upgradesController);
    inject(playerSoftCurrencyCollectModel);
    inject.Optional(adsRvRunner);
    inject.Optional(_rvAnalytics);
}

void UpgradesDialog::CreateUpgradeViews(const UpgradesGroupDataConfig* group) {
    _propertyViews.clear();
    for (const UpgradePropertyDataConfig* config : group->propertyConfigs) {
        UpgradePropertyModel* model = upgradesController->GetModel(config);
        // The shared template is the default, so an upgrade that asks for its own view but has
        // none logs an error and still gets a row.
        const UpgradePropertyView* original = _viewTemplate;
        if (config->IsOwnView()) {
            if (config->viewTemplate) {
                original = config->viewTemplate;
            } else {
                Log::Error("The upgrade \"{}\" asks for a view of its own and has none.", config->id);
            }
        }
        UpgradePropertyView* view = Instantiate(original, _upgradesContainer);
        view->Init(this, model);
        _propertyViews.emplace_back(view);
    }
    // Any change of the balance may make a row affordable or no longer so.
    playerSoftCurrencyCollectModel->onChange.On(this, &UpgradesDialog::ValidateAll, /*single*/ true);
}

void UpgradesDialog::ValidateAll() {
    for (UpgradePropertyView* view : _propertyViews) {
        view->Validate(true);
    }
}

}
