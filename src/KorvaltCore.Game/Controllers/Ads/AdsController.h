/*
 * Declares the ad controller and the state that its handlers share. `Inject` has to come before
 * `Construct`, which uses the injected parts, and `Initialize` follows once ads start, possibly
 * after a level is already running. The pause requests and the timestamp reset are public and
 * change this same state, so a call from elsewhere also affects when the next interstitial may run
 * and how many pauses are given back.
 */
#pragma once

#include "KorvaltCore.Game/API/AdsInterfaces.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"

namespace KorvaltCore::Game {

class AdsStarterController;
class LevelManager;
class Level;
class MidLevelInterstitialRunner;
class NoTouchInterstitialRunner;
class PauseController;

/// Decides when advertising runs: each kind only from its level on, interstitials no closer than the interval, the
/// game paused while an advertisement is open, one level-end interstitial for each level run, and the timed runners
/// started for each level run. Every runner may be missing.
class AdsController final : public Implements<CoreController, IDisposable> {
public:
    void Inject(Injector& inject) override;
    void Construct() override;
    void Dispose() override;

    // Subscribes to the level's hub, so call it once for a run; a second call would add the
    // end-of-level handlers again.
    void Start(Level* level);
    void TryShowInterstitialLevelEnd(Level* level);
    bool IsEnoughTimePassedToRunInterstitial() const;
    float GetTimeToRunInterstitial() const;
    void ResetInterstitialTimestamp();
    bool IsRewardedAllowedInLevel() const;
    void RequestGamePause();
    // Releases all pauses held through `RequestGamePause`, not just the last one, and does so
    // after a short wait.
    void RequestGameResume();
    bool IsDataTrackingAllowed() const;

    // Null when nothing is bound, as with the other optional parts; the level manager, the pause
    // controller and the starter are required.
    IAdsBannerRunner* bannerRunner() const { return _bannerRunner.get(); }
    IAdsInterstitialRunner* interstitialRunner() const { return _interstitialRunner.get(); }
    IAdsRVRunner* rvRunner() const { return _rvRunner.get(); }
    IAdsInPlayRunner* inPlayRunner() const { return _inPlayRunner.get(); }
    IUserDataTrackingProvider* dataTrackingProvider() const { return _dataTrackingProvider.get(); }
    LevelManager* levelManager() const { return _levelManager.get(); }
    PauseController* pauseController() const { return _pauseController.get(); }
    AdsStarterController* adsStarterController() const { return _adsStarterController.get(); }
    NoTouchInterstitialRunner* noTouchInterstitialRunner() const { return _noTouchInterstitialRunner.get(); }
    MidLevelInterstitialRunner* midLevelInterstitialRunner() const { return _midLevelInterstitialRunner.get(); }

private:
    void Initialize();
    void OnLevelRun(Level* level);
    void OnRVEarn();
    void ReleasePauses();

    Ref<IAdsBannerRunner> _bannerRunner;
    Ref<IAdsInterstitialRunner> _interstitialRunner;
    Ref<IAdsRVRunner> _rvRunner;
    Ref<IAdsInPlayRunner> _inPlayRunner;
    Ref<IUserDataTrackingProvider> _dataTrackingProvider;
    Ref<LevelManager> _levelManager;
    Ref<PauseController> _pauseController;
    Ref<AdsStarterController> _adsStarterController;
    Ref<NoTouchInterstitialRunner> _noTouchInterstitialRunner;
    Ref<MidLevelInterstitialRunner> _midLevelInterstitialRunner;
    // A reference and not a copy, so a setting changed while the app runs counts at the next
    // check.
    const GameCoreSettings::Ads& settings = GameCoreSettings::def()->ads;
    // On the clock of `Time::time()`; moved by an interstitial attempt, its close and an earned
    // reward.
    float _interstitialShowTimestamp = 0;
    int _currLevel = 1;
    // Raised by each `RequestGamePause` and counted down to 0 by `ReleasePauses`.
    int _heldPauses = 0;
    bool _initialized = false;
    bool _disposed = false;
};

}
