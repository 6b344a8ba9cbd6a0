/*
 * Runs the revive offer from window to outcome and reports it through the Apply and Cancel
 * signals, leaving what follows to their listeners. ShowWindow creates the window, OnWindowCreated
 * wires its buttons and starts the countdown once it has fully appeared, and OnVideoClosed ends
 * the countdown. Refusing and running out of time send the same Cancel.
 */
#include "KorvaltCore.Game/Controllers/ReviveController.h"

#include "KorvaltCore.Game/API/AdsInterfaces.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.Game/Models/AdResultModels.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Game/Views/UI/RVOfferPanel.h"
#include "KorvaltCore.Game/Views/UI/Windows/ReviveWindow.h"

namespace KorvaltCore::Game {

void ReviveController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(levelManager);
    inject(windowFactory);
    inject.Optional(rvRunner);
}

void ReviveController::Construct() {
    // Decided once, at construction: with a start of 3, a stored level number of 2 gives false and
    // 3 gives true.
    available = levelManager->levelNumSaveProperty.value() >= GameCoreSettings::def()->revive.startFromLevel.value();
}

void ReviveController::ShowWindow() {
    windowFactory->Create<ReviveWindow>(KCStr::Revive, {this, &ReviveController::OnWindowCreated}, /*pause*/ false);
}

void ReviveController::OnWindowCreated(ReviveWindow* window) {
    _window = window;
    RVOfferPanel* panel = window->rvOfferPanel();
    panel->onRvClick.On(this, [this] {
        RVResultModel* result =
            rvRunner ? rvRunner->TryRun(GameCoreSettings::def()->ads.placementNames.rvRevive) : nullptr;
        if (!result) {
            return; // nothing to show: the countdown runs on
        }
        _result = result;
        result->onClose.On(this, &ReviveController::OnVideoClosed);
    });
    panel->onNoThanksClick.On(this, [this] { hub->Get<KCSgnl::ReviveSignals::Cancel>().Dispatch(); });

    const float seconds = GameCoreSettings::def()->revive.countdownSec.value();
    // Full bar and full time are set before the window shows, since the countdown does not run
    // while it comes in.
    window->SetCountdown(1);
    window->SetTimer(seconds);
    window->Show();
    // Every window shares the signal: the countdown starts when this one has come in.
    window->showCompleteSignal().On(this, [this, seconds](IUIWindow* shown) {
        // Another window leaves the flag untouched, because the first test already ends the
        // condition; the exchange then lets the countdown start only once.
        if (shown != _window.get() || std::exchange(_countdownStarted, true)) {
            return;
        }
        // The value is the time left, falling to 0 in as many seconds: out of 5 seconds, 3 left
        // sets the bar to 0.6. The id lets OnVideoClosed stop it, and the window is tested at each
        // step because it may go first.
        Tween::Value(seconds, 0, seconds,
                     {this,
                      [this, seconds](float left) {
                          if (_window) {
                              _window->SetCountdown(seconds > 0 ? left / seconds : 0);
                              _window->SetTimer(left);
                          }
                      }})
            .Id(this)
            .OnComplete({this, [this] { hub->Get<KCSgnl::ReviveSignals::Cancel>().Dispatch(); }});
    });
}

void ReviveController::OnVideoClosed() {
    RVOfferPanel* panel = _window ? _window->rvOfferPanel() : nullptr;
    if (_result && _result->isEarn && panel) {
        // The continue button leads to Apply only if the reward was earned.
        panel->onContinueClick.On(this, [this] { hub->Get<KCSgnl::ReviveSignals::Apply>().Dispatch(); });
    }
    // Otherwise the countdown could run out and send Cancel after the video.
    Tween::Kill(this);
    if (panel) {
        panel->SwitchToContinueAnimation();
    }
}

}
