#pragma once

#include "Core/Event.h"
#include "Core/Routine.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::Game {

class EngineEventProvider;
class NoInternetDialog;
class PauseController;
class TransitionOverlayManager;
class UIWindowFactory;

/// Asks the settings' address for as long as the app runs, `interval` seconds after each answer, and reports whether
/// the network answered. With no address it never asks.
class InternetConnectionCheckController final : public Implements<CoreController, IInitializable> {
public:
    void Inject(Injector& inject) override;
    void Initialize() override;

    void Restart();
    void Stop();
    void ForceCheck() { Restart(); }

    bool hasConnection = true;
    TheSignal<> onSuccess;
    TheSignal<> onError;

private:
    Routine Check();

    Ref<EngineEventProvider> _uep;
    Subscription _delayedRestart;
    RoutineHandle _checkRoutine;
    int _interval = 10;
    bool _initialized = false;
};

/// Pauses the scene behind the "NoInternet" dialog while the check fails, and lets it go when a check succeeds.
/// Retries wait longer each time, up to 3 s.
class NoInternetDialogController final : public Implements<CoreController, IDisposable> {
public:
    static constexpr float RetryStepSeconds = 0.75f;
    static constexpr float MaxRetrySeconds = 3;

    void Inject(Injector& inject) override;
    void Construct() override;
    void Dispose() override;

    NoInternetDialog* dialog() const { return _dialog.get(); }

private:
    void RunDialog();
    void OnDialogFailed();
    /// Once the transition overlay has hidden, if it is on screen now.
    void RunDialogWhenUncovered();
    void OnRefresh();
    void OnSuccess();
    void OnError();
    void CancelOverlaySubscription();
    bool IsOverlayShown() const;

    Ref<InternetConnectionCheckController> _internetConnectionCheck;
    Ref<TransitionOverlayManager> _transitionOverlayManager;
    Ref<UIWindowFactory> _uiWindowFactory;
    Ref<PauseController> _pauseController;
    Ref<NoInternetDialog> _dialog;
    SignalCallbackPtr _overlayHideComplete;
    bool _opening = false;
    bool _pausing = false;
    int _clickCount = 0;
};

}
