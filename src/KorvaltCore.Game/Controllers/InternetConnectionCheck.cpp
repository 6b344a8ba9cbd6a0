/*
 * Watches the connection and holds the game behind a dialog while it is down. The check controller
 * loops over a request and a wait, and publishes each result as a flag and a signal. The dialog
 * controller answers a failure by pausing and opening the window, and a success by resuming and
 * hiding it. It listens for a failure one at a time and arms itself again at each point where a
 * new one matters. The check may outlive the scene, so the dialog controller has to undo its
 * subscriptions and its pause in `Dispose`.
 */
#include "KorvaltCore.Game/Controllers/InternetConnectionCheck.h"

#include "Core/Delay.h"
#include "KorvaltCore.Game/Controllers/PauseController.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/Misc/EngineEventProvider.h"
#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Game/Views/UI/TransitionOverlays/TransitionOverlayManager.h"
#include "KorvaltCore.Game/Views/UI/Windows/NoInternetDialog.h"
#include "Services/Http.h"

namespace KorvaltCore::Game {

void InternetConnectionCheckController::Inject(Injector& inject) {
    inject(_uep);
}

void InternetConnectionCheckController::Initialize() {
    const auto& settings = GameCoreSettings::def()->internetConnectionCheck;
    if (!settings.enable.value() || _initialized) {
        return;
    }
    if (settings.address.empty()) {
        Log::Info("The connection check has no address, so it never asks");
        return;
    }
    // Set only past the checks above, so a call that was turned away does not block a later one.
    _initialized = true;
    // At least one second, since the value is both the request's timeout and the wait between
    // requests; zero would leave no pause in the loop.
    _interval = std::max(1, settings.interval.value());
    _delayedRestart = Delay::Real(static_cast<float>(_interval), {this, &InternetConnectionCheckController::Restart});
}

void InternetConnectionCheckController::Restart() {
    // Drops both the pending first start and a running loop, so two loops never run side by side.
    Stop();
    _checkRoutine = _uep->StartRoutine(Check());
}

void InternetConnectionCheckController::Stop() {
    _delayedRestart.Dispose();
    _checkRoutine.Stop();
}

Routine InternetConnectionCheckController::Check() {
    const std::string& address = GameCoreSettings::def()->internetConnectionCheck.address;
    while (true) {
        // With an interval of 10, an answer after 4 s puts the next request at 14 s; a request
        // that times out puts it at about 20 s.
        const auto probe = Http::Get().Fetch(address, {.timeoutSeconds = static_cast<float>(_interval)});
        co_await Until([&] { return probe->isDone(); });
        // Updated before the signals, so listeners read the current state.
        hasConnection = probe->response().ok();
        (hasConnection ? onSuccess : onError).Dispatch();
        co_await RealSeconds(static_cast<float>(_interval));
    }
}

void NoInternetDialogController::Inject(Injector& inject) {
    inject(_internetConnectionCheck);
    inject(_transitionOverlayManager);
    inject(_uiWindowFactory);
    inject(_pauseController);
}

void NoInternetDialogController::Construct() {
    _internetConnectionCheck->onError.Once(this, &NoInternetDialogController::OnError, /*single*/ true);
    // The connection may have failed before this controller existed, with no signal left to hear,
    // so the flag is read as well.
    if (!_internetConnectionCheck->hasConnection) {
        RunDialogWhenUncovered();
    }
}

bool NoInternetDialogController::IsOverlayShown() const {
    const TransitionOverlay* overlay = _transitionOverlayManager->overlay();
    return overlay && overlay->active;
}

void NoInternetDialogController::RunDialogWhenUncovered() {
    if (!IsOverlayShown()) {
        RunDialog();
    } else if (!_overlayHideComplete) {
        _overlayHideComplete =
            _transitionOverlayManager->overlay()->hideComplete().Once(this, &NoInternetDialogController::RunDialog);
    }
}

void NoInternetDialogController::CancelOverlaySubscription() {
    if (_overlayHideComplete) {
        _transitionOverlayManager->overlay()->hideComplete().Off(this, &NoInternetDialogController::RunDialog);
        _overlayHideComplete = nullptr;
    }
}

void NoInternetDialogController::RunDialog() {
    _overlayHideComplete = nullptr;
    // `_opening` covers the time between asking for the window and getting it, while `_dialog` is
    // still null. Without it a second failure would open another window.
    if (_dialog || _opening) {
        return;
    }
    _opening = true;
    _clickCount = 0;
    // Remembers that a pause is owed a resume, so whichever of success, failure to open or
    // disposal comes first pays it back once.
    _pausing = true;
    _pauseController->Pause(this);
    _uiWindowFactory->Create<NoInternetDialog>(
        KCStr::NoInternet, _transitionOverlayManager->belowContainer(),
        {this,
         [this](NoInternetDialog* dialog) {
             _opening = false;
             _dialog = dialog;
             dialog->SetIgnoreTimeScale(true);
             if (Button* refresh = dialog->btnRefresh()) {
                 refresh->onClick.Add(this, &NoInternetDialogController::OnRefresh);
             }
             dialog->ShowSpinner(false);
             dialog->Show();
             _internetConnectionCheck->onSuccess.On(this, &NoInternetDialogController::OnSuccess, /*single*/ true);
         }},
        /*pause*/ false, {this, &NoInternetDialogController::OnDialogFailed});
}

void NoInternetDialogController::OnDialogFailed() {
    // With no dialog to wait behind, the game goes on, and the next failed check asks for one again.
    _opening = false;
    if (std::exchange(_pausing, false)) {
        _pauseController->Resume(this);
    }
    _internetConnectionCheck->onError.Once(this, &NoInternetDialogController::OnError, /*single*/ true);
}

void NoInternetDialogController::OnRefresh() {
    ++_clickCount;
    if (_dialog) {
        _dialog->ShowSpinner(true);
    }
    // Clicks on one dialog wait 0.75, 1.5, 2.25 and then 3 s, where the cap holds. A new dialog
    // starts counting afresh.
    const float delay = std::min(static_cast<float>(_clickCount) * RetryStepSeconds, MaxRetrySeconds);
    Delay::Real(delay, {this, [this] {
                            // Asks again at once instead of waiting for the rest of the interval.
                            _internetConnectionCheck->Restart();
                            _internetConnectionCheck->onError.Once(this, &NoInternetDialogController::OnError,
                                                                   /*single*/ true);
                        }});
}

void NoInternetDialogController::OnSuccess() {
    _internetConnectionCheck->onSuccess.Off(this, &NoInternetDialogController::OnSuccess);
    _internetConnectionCheck->onError.Once(this, &NoInternetDialogController::OnError, /*single*/ true);
    CancelOverlaySubscription();
    if (_dialog) {
        _pausing = false;
        _pauseController->Resume(this);
        _dialog->Hide();
        _dialog = nullptr;
    }
}

void NoInternetDialogController::OnError() {
    _internetConnectionCheck->onError.Off(this, &NoInternetDialogController::OnError);
    // With the dialog up, a failure is the answer to a retry: the spinner stops and the pause
    // stays until another attempt succeeds.
    if (_dialog || _opening) {
        if (_dialog) {
            _dialog->ShowSpinner(false);
        }
        return;
    }
    // While the cover still hides a new scene, the dialog waits for it to lift.
    RunDialogWhenUncovered();
}

void NoInternetDialogController::Dispose() {
    _internetConnectionCheck->onSuccess.Off(this, &NoInternetDialogController::OnSuccess);
    _internetConnectionCheck->onError.Off(this, &NoInternetDialogController::OnError);
    CancelOverlaySubscription();
    // The dialog lies above the scenes, but it speaks through this scene's hub, so it goes with the scene.
    if (_dialog) {
        _dialog->sceneObject()->Destroy();
        _dialog = nullptr;
    }
    // Still set if the window was asked for but has not come, so the pause is lifted in that case
    // too.
    if (_pausing) {
        _pausing = false;
        _pauseController->Resume(this);
    }
}

}
