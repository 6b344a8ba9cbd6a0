/*
 * Lets one overlay screen at a time wait between being created and being shown. RequestScreen
 * occupies the slot, and the signal that the screen has started to show frees it.
 */
#include "KorvaltCore.Game/Controllers/OverlayScreenController.h"

#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"

namespace KorvaltCore::Game {

void OverlayScreenController::Inject(Injector& inject) {
    InSceneController::Inject(inject);
    inject(windowFactory);
}

void OverlayScreenController::Construct() {
    hub->Get<KCSgnl::IUIWindowSignals::ShowStart>().On(this, &OverlayScreenController::OnShowStart);
}

OverlayScreen* OverlayScreenController::RequestScreen(const OverlayScreen* original) {
    if (busy()) {
        Log::Error("There is active overlay screen!");
        return nullptr;
    }
    OverlayScreen* screen = windowFactory->Create(original);
    _currScreen = screen;
    return screen;
}

void OverlayScreenController::OnShowStart(IUIWindow* window) {
    // The signal comes for other windows too; only the awaited screen may free the slot.
    if (_currScreen == window) {
        _currScreen = nullptr;
    }
}

}
