/*
 * Opens the upgrades dialog for a group and tracks whether it is running. The shorter RunWindow
 * takes the window's id from the settings and calls the longer one, which requests the dialog from
 * the factory and leaves the rest to a callback. The callback raises the running flag, fills the
 * dialog, subscribes to its hide signal and shows it.
 */
#include "KorvaltCore.Game/Controllers/UpgradesWindowController.h"

#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Game/Views/UI/Windows/UpgradesDialog.h"

namespace KorvaltCore::Game {

void UpgradesWindowController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(windowFactory);
    inject.Optional(hapticService);
}

void UpgradesWindowController::RunWindow(const UpgradesGroupDataConfig* upgradesGroup, std::string_view windowCaption,
                                         bool pause) {
    RunWindow(GameCoreSettings::def()->upgrades.upgradesWindowId, upgradesGroup, windowCaption, pause);
}

void UpgradesWindowController::RunWindow(std::string_view windowId, const UpgradesGroupDataConfig* upgradesGroup,
                                         std::string_view windowCaption, bool pause) {
    // The service is injected as optional, so it may be absent.
    if (hapticService) {
        hapticService->Selection();
    }
    const Ref<const UpgradesGroupDataConfig> group = upgradesGroup;
    // The callback may run after this call has returned, when the text behind the caption's view
    // could be gone, so it captures a string of its own.
    const std::string caption(windowCaption);
    windowFactory->Create<UpgradesDialog>(windowId,
                                          {this,
                                           [this, group, caption](UpgradesDialog* dialog) {
                                               _isRunning = true;
                                               dialog->CreateUpgradeViews(group);
                                               dialog->txtCaption()->SetText(caption);
                                               // The subscription goes with the dialog; the controller outlives it, as
                                               // both belong to the scene.
                                               dialog->hideStartSignal().On(dialog,
                                                                            [this, dialog](const IUIWindow* hiding) {
                                                                                // The signal passes the window that is hiding, and
                                                                                // only this dialog lowers the flag. It falls as the
                                                                                // hiding starts, not when it is over.
                                                                                if (hiding == dialog) {
                                                                                    _isRunning = false;
                                                                                }
                                                                            });
                                               // Shown last, so that the views, the caption and the
                                               // subscription are in place before it appears.
                                               dialog->Show();
                                           }},
                                          pause);
}

}
