/*
 * Counts down to interstitial ads and follows a show to its end. Start hooks Step to the frame
 * update; when the countdown runs out, and the ads controller's interval and a loaded ad allow it,
 * the subclass's RunAd asks for a show and its result goes to Follow. The running flag then holds
 * the countdown until the ad closes or fails, and OnShowEnded starts it over. The mid-level runner
 * can go through the overlay command, which holds the pause and reports back through callbacks;
 * the no-touch runner counts before play begins and asks for its show directly.
 */
#include "KorvaltCore.Game/Controllers/Ads/InterstitialTimeRunners.h"

#include "Core/App.h"
#include "Core/Time.h"
#include "Injection/Context.h"
#include "Input/Input.h"
#include "KorvaltCore.Game/Controllers/Ads/AdsController.h"
#include "KorvaltCore.Game/Controllers/OverlayScreenController.h"
#include "KorvaltCore.Game/Controllers/PauseController.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Models/AdResultModels.h"
#include "KorvaltCore.Game/Views/UI/Windows/OverlayScreens/OverlayScreens.h"

namespace KorvaltCore::Game {

void RunInterstitialWithOverlayScreenCommand::Inject(Injector& inject) {
    inject(_levelManager);
    // Off phones no network is bound, and the command has nothing to show.
    inject.Optional(_interstitialRunner);
    inject(_pauseController);
}

// A refusal (no runner, no loaded ad, or an earlier show not yet finished) calls neither callback.
// Once accepted, onAdRunningStarted is called before this returns and onAdRun after the
// announcement, with null if the runner gave no result.
void RunInterstitialWithOverlayScreenCommand::TryRun(const std::string& placementName, const Action& onAdRunningStarted,
                                                     const std::function<void(InterstitialResultModel*)>& onAdRun) {
    if (!_interstitialRunner || !_interstitialRunner->IsLoaded() || _paused) {
        return;
    }
    // Set before any callback runs, so a nested TryRun is refused. It stays set until End has
    // finished, the restoring wait included.
    _paused = true;
    _pauseController->Pause(this);
    onAdRunningStarted();
    const auto& settings = GameCoreSettings::def()->overlayScreens;
    auto* overlays = _levelManager->sceneContext()->container().Resolve<OverlayScreenController>();
    // Without an overlay the ad still runs after the same wait; _overlay stays null and End then
    // only gives the pause back.
    if (InterstitialOverlayScreen* overlay = overlays->Request(settings.interstitialOverlayScreen)) {
        _overlay = overlay;
        overlay->ShowContent(true);
        overlay->Show();
    }
    // Placement and callback are copied into the lambda, since the references passed in need not
    // live for the 1.5 s until it runs.
    Wait(AnnounceSeconds, {this, [this, placementName, onAdRun] { RunAd(placementName, onAdRun); }});
}

Tween RunInterstitialWithOverlayScreenCommand::Wait(float seconds, Callback<> callback) const {
    Tween wait = Tween::DelayedCall(seconds, std::move(callback));
    if (const Level* level = _levelManager->level()) {
        wait.Id(level->sceneObject());
    }
    return wait;
}

void RunInterstitialWithOverlayScreenCommand::RunAd(std::string placementName,
                                                    std::function<void(InterstitialResultModel*)> onAdRun) {
    InterstitialResultModel* result = _interstitialRunner->TryRun(placementName);
    if (!result) {
        // Nothing to wait for: the overlay goes and the game goes on.
        End(false);
    } else {
        result->onClose.Once(this, &RunInterstitialWithOverlayScreenCommand::OnClosed);
        _interstitialRunner->onShowFail.Once(this, &RunInterstitialWithOverlayScreenCommand::OnShowFailed);
    }
    // Comes last, so that a caller given null finds this command's pause already given back by
    // End(false).
    onAdRun(result);
}

void RunInterstitialWithOverlayScreenCommand::End(bool restoring) {
    if (!_paused) {
        return;
    }
    // After a close the failure handler is still attached; left there, it could answer the failure
    // of a later show.
    _interstitialRunner->onShowFail.Off(this, &RunInterstitialWithOverlayScreenCommand::OnShowFailed);
    const auto finish = [this] {
        if (_overlay) {
            _overlay->Hide();
        }
        _overlay = nullptr;
        _paused = false;
        _pauseController->Resume(this);
    };
    if (_overlay) {
        _overlay->ShowContent(false);
    }
    if (restoring) {
        Wait(GameCoreSettings::def()->overlayScreens.interstitialOverlayScreenRestoreDuration, {this, finish});
    } else {
        finish();
    }
}

void InterstitialTimeRunner::Inject(Injector& inject) {
    inject(adsController);
    inject.Optional(rvRunner);
}

void InterstitialTimeRunner::Initialize(SignalHub& hub) {
    // The old update has to go first, because InitializeInternal may decide not to start, as with
    // a timeout of 0, and the previous countdown would then keep running.
    Stop();
    InitializeInternal(hub);
    if (rvRunner) {
        // Each level run adds one more; a reset is the same however often it comes.
        rvRunner->onRun.On(this, &InterstitialTimeRunner::Reset);
    }
}

void InterstitialTimeRunner::Start(float timeout) {
    Log(fmt::format("Start. Timeout {}", timeout));
    _timeout = _countdown = timeout;
    _update = EveryUpdate(this, &InterstitialTimeRunner::Step);
}

void InterstitialTimeRunner::Stop() {
    if (_update.IsActive()) {
        Log("Stopped");
        _update.Dispose();
    }
    _update = {};
}

void InterstitialTimeRunner::Reset() {
    _isInterstitialRunning = false;
    _countdown = _timeout;
}

// UpdateInternal runs before the block check, so a touch restarts the no-touch countdown even
// while a window is up. A running ad or a block freezes the countdown without restarting it: 12 s
// left at the start of a block are 12 s left at its end, unless a reset comes in between.
void InterstitialTimeRunner::Step() {
    if (_paused) {
        return;
    }
    UpdateInternal();
    if (_isInterstitialRunning || IsBlock()) {
        return;
    }
    _countdown -= Time::deltaTime();
    if (_countdown > 0) {
        return;
    }
    if (adsController->IsEnoughTimePassedToRunInterstitial()) {
        if (adsController->interstitialRunner() && adsController->interstitialRunner()->IsLoaded()) {
            RunAd();
        } else {
            Log("Is not loaded");
            // The countdown is at or below zero here; without a new value the next frame would ask
            // and log again.
            _countdown = RetrySeconds;
        }
    } else {
        Log("Not enough time has passed between interstitials");
        _countdown = adsController->GetTimeToRunInterstitial();
    }
}

void InterstitialTimeRunner::Follow(InterstitialResultModel* result) {
    if (!result) {
        _isInterstitialRunning = false;
        _countdown = RetrySeconds;
        return;
    }
    _isInterstitialRunning = true;
    OnAdRun(result);
}

// Follow and OnAdRun call each other, but not without end: null goes to Follow, which sets the 1 s
// retry and returns, and Follow calls back only with a real result. This method doesn't set the
// running flag itself; Follow or OnAdRunningStarted does.
void InterstitialTimeRunner::OnAdRun(InterstitialResultModel* result) {
    if (!result) {
        Follow(nullptr);
        return;
    }
    result->onClose.Once(this, &InterstitialTimeRunner::OnShowEnded);
    // A show that fails brings no close.
    adsController->interstitialRunner()->onShowFail.Once(this, &InterstitialTimeRunner::OnShowEnded, /*single*/ true);
}

void InterstitialTimeRunner::OnShowEnded() {
    // This also runs after a normal close, when the failure handler is still waiting and would
    // otherwise carry over to the next show.
    adsController->interstitialRunner()->onShowFail.Off(this, &InterstitialTimeRunner::OnShowEnded);
    Reset();
    adsController->ResetInterstitialTimestamp();
}

void InterstitialTimeRunner::Log(std::string_view message) const {
    Log::Info("<color=#FFE04B>[{}]</color> {}", name(), message);
}

void MidLevelInterstitialRunner::Inject(Injector& inject) {
    InterstitialTimeRunner::Inject(inject);
    inject.Optional(_runAdCommand);
}

void MidLevelInterstitialRunner::InitializeInternal(SignalHub& hub) {
    const int timeout = GameCoreSettings::def()->ads.midLevelInterstitialTimeout.value();
    if (timeout <= 0) {
        return;
    }
    SignalHub* levelHub = &hub;
    // The end-of-level handlers are attached only once play has started the countdown. If both
    // signals come, the second Stop finds no active update and changes nothing.
    hub.Get<KCSgnl::LevelSignals::Play>().Once(this, [this, timeout, levelHub] {
        Start(static_cast<float>(timeout));
        levelHub->Get<KCSgnl::LevelSignals::Finish>().Once(this, &MidLevelInterstitialRunner::Stop);
        levelHub->Get<KCSgnl::LevelSignals::Fail>().Once(this, &MidLevelInterstitialRunner::Stop);
    });
}

void MidLevelInterstitialRunner::RunAd() {
    const std::string& placement = GameCoreSettings::def()->ads.placementNames.interstitialMidLevel;
    if (_runAdCommand) {
        // Until the overlay has announced it, a show is under way; without one, the countdown runs again.
        _runAdCommand->TryRun(
            placement, [this] { OnAdRunningStarted(); }, [this](InterstitialResultModel* result) { Follow(result); });
        // Step calls RunAd only while the running flag is clear, and an accepted TryRun sets it
        // before returning, so a clear flag here means a refusal.
        if (!isRunningAd()) {
            Follow(nullptr);
        }
    } else {
        Follow(adsController->interstitialRunner()->TryRun(placement));
    }
}

void NoTouchInterstitialRunner::InitializeInternal(SignalHub& hub) {
    const int timeout = GameCoreSettings::def()->ads.noTouchInterstitialTimeout.value();
    if (timeout <= 0) {
        return;
    }
    // This countdown begins at initialisation instead of waiting for Play, which is the signal
    // that ends it.
    Start(static_cast<float>(timeout));
    hub.Get<KCSgnl::IUIWindowSignals::ShowStart>().On(this, [this] { _isAnyWindowOnScreen = true; });
    hub.Get<KCSgnl::IUIWindowSignals::HideComplete>().On(this, [this] { _isAnyWindowOnScreen = false; });
    hub.Get<KCSgnl::LevelSignals::Play>().Once(this, &NoTouchInterstitialRunner::Stop);
}

void NoTouchInterstitialRunner::UpdateInternal() {
    // A press gives the whole timeout back: with a timeout of 20 s and 3 s left, the countdown
    // returns to 20 s before Step takes this frame's time off.
    if (Input::Get().anyDown()) {
        Reset();
    }
}

void NoTouchInterstitialRunner::RunAd() {
    Follow(
        adsController->interstitialRunner()->TryRun(GameCoreSettings::def()->ads.placementNames.interstitialNoTouch));
}

}
