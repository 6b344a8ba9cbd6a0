/*
 * Links the ad runners to the level flow and to the game's pause. `Construct` waits for the ads
 * starter before `Initialize` subscribes to the runners, while a level run leads to `Start`, which
 * hooks the end-of-level interstitial to signals of that level's hub. Two values tie the handlers
 * together: `_interstitialShowTimestamp`, which spaces interstitials and is also moved by an
 * earned reward, and `_heldPauses`, which counts the pauses to give back. `Dispose` undoes the
 * runner subscriptions.
 */
#include "KorvaltCore.Game/Controllers/Ads/AdsController.h"

#include "Core/Delay.h"
#include "Core/Time.h"
#include "KorvaltCore.Game/Controllers/Ads/AdsStarters.h"
#include "KorvaltCore.Game/Controllers/Ads/InterstitialTimeRunners.h"
#include "KorvaltCore.Game/Controllers/PauseController.h"
#include "KorvaltCore.Game/LevelItems/InPlaySpot.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Models/AdResultModels.h"

namespace KorvaltCore::Game {

namespace {

constexpr float ResumeDelaySeconds = 0.2f;

}

void AdsController::Inject(Injector& inject) {
    inject.Optional(_bannerRunner);
    inject.Optional(_interstitialRunner);
    inject.Optional(_rvRunner);
    inject.Optional(_inPlayRunner);
    inject.Optional(_dataTrackingProvider);
    inject(_levelManager);
    inject(_pauseController);
    inject(_adsStarterController);
    inject.Optional(_noTouchInterstitialRunner);
    inject.Optional(_midLevelInterstitialRunner);
}

void AdsController::Construct() {
    // Read first: an advertising start that came before the controller judges the banner by it at once.
    _currLevel = _levelManager->levelNumSaveProperty.value() + 1;
    // The starter may have run before this controller was constructed, and it dispatches `onStart`
    // once, so the flag is asked first.
    if (_adsStarterController->isStarted()) {
        Initialize();
    } else {
        _adsStarterController->onStart.Once(this, &AdsController::Initialize);
    }
    LevelManager::onLevelRun().On(this, &AdsController::OnLevelRun);
}

void AdsController::Initialize() {
    // A second pass would add the subscriptions below again.
    if (_initialized) {
        return;
    }
    _initialized = true;
    if (_bannerRunner && _currLevel >= settings.bannerStartsFromLevel.value()) {
        _bannerRunner->Request();
    }
    if (_rvRunner) {
        _rvRunner->AddConditionOfAvailability(this, [this] { return IsRewardedAllowedInLevel(); });
        _rvRunner->onEarn.On(this, &AdsController::OnRVEarn);
        _rvRunner->onOpen.On(this, &AdsController::RequestGamePause);
        _rvRunner->onClose.On(this, &AdsController::RequestGameResume);
        _rvRunner->onFail.On(this, &AdsController::RequestGameResume);
    }
    if (_interstitialRunner) {
        _interstitialRunner->onOpen.On(this, &AdsController::RequestGamePause);
        _interstitialRunner->onClose.On(this, &AdsController::RequestGameResume);
        // Failures lead to a resume as well, because `TryShowInterstitialLevelEnd` pauses the game
        // before the runner has opened anything.
        _interstitialRunner->onLoadFail.On(this, &AdsController::RequestGameResume);
        _interstitialRunner->onShowFail.On(this, &AdsController::RequestGameResume);
        // Moves the stamp to the moment of closing, so time spent watching does not count towards
        // the interval.
        _interstitialRunner->onClose.On(this, &AdsController::ResetInterstitialTimestamp);
    }
    if (_inPlayRunner && IsDataTrackingAllowed()) {
        _inPlayRunner->Initialize();
    }
}

void AdsController::OnLevelRun(Level* level) {
    // Before ads are initialised, `Start` is put off to the level's Ready signal. It does not look
    // at this flag again; the end-of-level attempt asks the starter itself.
    if (_initialized) {
        Start(level);
    } else {
        level->hub->Get<KCSgnl::LevelSignals::Ready>().Once(this, &AdsController::Start);
    }
}

void AdsController::Start(Level* level) {
    SignalHub& hub = *level->hub;
    // The saved level number is one below the number that the setting uses: with a start at level
    // 3, a saved 2 gives 3 and passes, a saved 1 gives 2 and does not.
    if (_interstitialRunner &&
        _levelManager->levelNumSaveProperty.value() + 1 >= settings.interstitialStartsFromLevel.value()) {
        using Appearance = GameCoreSettings::Ads::InterstitialLevelEndAppearance;
        // The setting picks the moment: on going to the next level or restarting, or directly at a
        // win or fail.
        if (settings.interstitialLevelEndAppearance.value() == Appearance::AtLevelSwitch) {
            hub.Get<KCSgnl::LevelSignals::Next>().Once(this, &AdsController::TryShowInterstitialLevelEnd);
            hub.Get<KCSgnl::LevelSignals::Restart>().Once(this, &AdsController::TryShowInterstitialLevelEnd);
        } else {
            hub.Get<KCSgnl::LevelSignals::Win>().Once(this, &AdsController::TryShowInterstitialLevelEnd);
            hub.Get<KCSgnl::LevelSignals::Fail>().Once(this, &AdsController::TryShowInterstitialLevelEnd);
        }
        if (_noTouchInterstitialRunner) {
            _noTouchInterstitialRunner->Initialize(hub);
        }
        if (_midLevelInterstitialRunner) {
            _midLevelInterstitialRunner->Initialize(hub);
        }
    }
    if (_rvRunner) {
        _rvRunner->TryPreload();
    }
    if (_inPlayRunner && IsDataTrackingAllowed()) {
        const std::vector<InPlaySpot*> spots = level->GetComponentsInChildren<InPlaySpot>();
        Log::Info("InPlay Spots: {}", spots.size());
        _inPlayRunner->Run(spots);
    }
}

void AdsController::TryShowInterstitialLevelEnd(Level* level) {
    if (!_interstitialRunner) {
        Log::Error("Bind IAdsInterstitialRunner before running interstitial ad.");
        return;
    }
    // A restart in the middle of a level can also lead here, and an unfinished level shows no ad.
    if (!level->completed()) {
        return;
    }
    if (!IsEnoughTimePassedToRunInterstitial()) {
        Log::Info("Isn't the time to run interstitial. Time to next run {} sec", GetTimeToRunInterstitial());
        return;
    }
    // Leaves the stamp alone, so the next level end may try again without waiting for a new
    // interval.
    if (!_adsStarterController->isStarted() || !_interstitialRunner->IsLoaded()) {
        return;
    }
    // Pauses ahead of the runner's `onOpen`, which pauses once more; `_heldPauses` can then stand
    // at 2, and `ReleasePauses` gives both back.
    RequestGamePause();
    _interstitialRunner->TryRun(level->won() ? settings.placementNames.interstitialLevelWin
                                             : settings.placementNames.interstitialLevelFail);
    // Set without asking how `TryRun` went, so a failed attempt also starts a new interval.
    _interstitialShowTimestamp = Time::time();
}

// Strictly greater: with an interval of 30 and a stamp of 100, a call at 130 still gives false,
// although `GetTimeToRunInterstitial` is already 0. The stamp begins at 0, so the first interval
// counts from the clock's zero.
bool AdsController::IsEnoughTimePassedToRunInterstitial() const {
    return Time::time() - _interstitialShowTimestamp > static_cast<float>(settings.interstitialInterval.value());
}

float AdsController::GetTimeToRunInterstitial() const {
    return std::max(0.0f, _interstitialShowTimestamp + static_cast<float>(settings.interstitialInterval.value()) -
                              Time::time());
}

void AdsController::ResetInterstitialTimestamp() {
    _interstitialShowTimestamp = Time::time();
}

void AdsController::OnRVEarn() {
    ResetInterstitialTimestamp();
}

bool AdsController::IsRewardedAllowedInLevel() const {
    return _currLevel >= settings.rewardedVideoStartsFromLevel.value();
}

void AdsController::RequestGamePause() {
    ++_heldPauses;
    _pauseController->Pause(this);
}

void AdsController::RequestGameResume() {
    // Game time stands still while paused, so the wait is in real time.
    Delay::Real(ResumeDelaySeconds, {this, &AdsController::ReleasePauses});
}

void AdsController::ReleasePauses() {
    // Calls `Resume` once for each `Pause`. If two events both ask for a release, the second finds
    // 0 and does nothing.
    for (; _heldPauses > 0; --_heldPauses) {
        _pauseController->Resume(this);
    }
}

// A missing provider counts as permission. With one, both answers must be yes, so advertising on
// and analytics off gives false.
bool AdsController::IsDataTrackingAllowed() const {
    return !_dataTrackingProvider || (_dataTrackingProvider->IsAdvertisingTrackingEnabled() &&
                                      _dataTrackingProvider->IsAnalyticsTrackingEnabled());
}

// Mirrors the runner subscriptions of `Initialize` one for one, so a handler added there needs its
// `Off` here.
void AdsController::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    if (_rvRunner) {
        _rvRunner->RemoveConditionOfAvailability(this);
        _rvRunner->onEarn.Off(this, &AdsController::OnRVEarn);
        _rvRunner->onOpen.Off(this, &AdsController::RequestGamePause);
        _rvRunner->onClose.Off(this, &AdsController::RequestGameResume);
        _rvRunner->onFail.Off(this, &AdsController::RequestGameResume);
    }
    if (_interstitialRunner) {
        _interstitialRunner->onOpen.Off(this, &AdsController::RequestGamePause);
        _interstitialRunner->onClose.Off(this, &AdsController::RequestGameResume);
        _interstitialRunner->onLoadFail.Off(this, &AdsController::RequestGameResume);
        _interstitialRunner->onShowFail.Off(this, &AdsController::RequestGameResume);
        _interstitialRunner->onClose.Off(this, &AdsController::ResetInterstitialTimestamp);
    }
}

}
