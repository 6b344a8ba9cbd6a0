#pragma once

#include "Core/Event.h"
#include "Core/Routine.h"
#include "KorvaltCore.Game/API/AdsInterfaces.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Game {

class AdsController;
class InterstitialOverlayScreen;
class LevelManager;
class PauseController;

/// The base of advertising commands.
class AdRunCommand : public CoreController {};

/// Shows a mid-level interstitial behind an overlay that announces it 1.5 s ahead, and keeps the game paused from the
/// overlay's arrival until it has gone again. Its waits carry the level's object as their tween id.
class RunInterstitialWithOverlayScreenCommand final : public AdRunCommand {
public:
    static constexpr float AnnounceSeconds = 1.5f;

    void Inject(Injector& inject) override;

    void TryRun(const std::string& placementName, const Action& onAdRunningStarted,
                const std::function<void(InterstitialResultModel*)>& onAdRun);

private:
    void RunAd(std::string placementName, std::function<void(InterstitialResultModel*)> onAdRun);
    void OnClosed() { End(true); }
    void OnShowFailed() { End(false); }
    /// Restoring, the overlay's content goes at once and the overlay a moment later; otherwise both go at once.
    void End(bool restoring);

    /// A delayed call in unscaled time, with the level's object as its id.
    Tween Wait(float seconds, Callback<> callback) const;

    Ref<LevelManager> _levelManager;
    Ref<IAdsInterstitialRunner> _interstitialRunner;
    Ref<PauseController> _pauseController;
    Ref<InterstitialOverlayScreen> _overlay;
    bool _paused = false;
};

/// Shows interstitials at a rhythm while a level is on screen, obeying the advertising controller's interval. Each
/// level run initialises it again.
class InterstitialTimeRunner : public CoreController {
public:
    /// When a show gives nothing to follow, the runner asks again this much later.
    static constexpr float RetrySeconds = 1;

    void Inject(Injector& inject) override;

    virtual std::string_view name() const = 0;
    void Initialize(SignalHub& hub);
    void Start(float timeout);
    void Stop();
    void Reset();
    void Pause(bool value) { _paused = value; }
    bool paused() const { return _paused; }
    void OnAdRunningStarted() { _isInterstitialRunning = true; }
    void OnAdRun(InterstitialResultModel* result);

    bool isRunningAd() const { return _isInterstitialRunning; }
    bool isStarted() const { return _update.IsActive(); }
    float countdown() const { return _countdown; }

protected:
    virtual void InitializeInternal(SignalHub& hub) = 0;
    virtual void UpdateInternal() {}
    virtual bool IsBlock() const { return false; }
    virtual void RunAd() = 0;
    /// Follows the interstitial that `TryRun` gave, or, when it gave none, tries again shortly.
    void Follow(InterstitialResultModel* result);
    void Log(std::string_view message) const;

    Ref<AdsController> adsController;
    Ref<IAdsRVRunner> rvRunner;

private:
    void Step();
    void OnShowEnded();

    Subscription _update;
    float _timeout = 0;
    float _countdown = 0;
    bool _paused = false;
    bool _isInterstitialRunning = false;
};

class MidLevelInterstitialRunner final : public InterstitialTimeRunner {
public:
    void Inject(Injector& inject) override;
    std::string_view name() const override { return "Mid Level Interstitial"; }

protected:
    void InitializeInternal(SignalHub& hub) override;
    void RunAd() override;

private:
    Ref<RunInterstitialWithOverlayScreenCommand> _runAdCommand;
};

class NoTouchInterstitialRunner final : public InterstitialTimeRunner {
public:
    std::string_view name() const override { return "No Touch Interstitial"; }

protected:
    void InitializeInternal(SignalHub& hub) override;
    void UpdateInternal() override;
    bool IsBlock() const override { return _isAnyWindowOnScreen; }
    void RunAd() override;

private:
    bool _isAnyWindowOnScreen = false;
};

}
