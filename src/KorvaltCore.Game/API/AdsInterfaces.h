#pragma once

#include "KorvaltCore.Game/Module.h"

#include <functional>

namespace KorvaltCore::Game {

class InPlaySpot;
class InterstitialResultModel;
class RVResultModel;

/// Begins serving advertisements; the advertising starter calls it once on every one that is bound.
class IAdsStarter : public Interface {
public:
    virtual void Start() = 0;
};

class IAdsBannerRunner : public Interface {
public:
    virtual void Request() = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

    TheSignal<> onLoad;
    TheSignal<> onLoadFail;
    TheSignal<> onClick;
    TheSignal<> onShow;
    TheSignal<> onHide;
};

class IAdsInterstitialRunner : public Interface {
public:
    virtual bool IsLoaded() const = 0;
    /// Null, showing nothing, when nothing can be shown now. The model follows this one show, until the next request.
    virtual InterstitialResultModel* TryRun(const std::string& placementName) = 0;

    TheSignal<> onRun;
    TheSignal<> onOpen;
    TheSignal<> onClose;
    /// An interstitial failed to load in the background, or a show failed (then `onShowFail` follows). A show that is
    /// up goes on after a failure in the background.
    TheSignal<> onLoadFail;
    /// A show that was asked for never opened, and brings no close.
    TheSignal<> onShowFail;
    TheSignal<> onClick;
};

/// The rewarded video.
class IAdsRVRunner : public Interface {
public:
    using Condition = std::function<bool()>;

    /// Conditions are told apart by `key`: removing takes the first one added with it.
    virtual void AddConditionOfAvailability(const void* key, Condition condition) = 0;
    virtual void RemoveConditionOfAvailability(const void* key) = 0;
    virtual void TryPreload() = 0;
    virtual bool IsAvailable() const = 0;
    /// Null, showing nothing, when nothing can be shown now. The model follows this one show, until the next request.
    virtual RVResultModel* TryRun(const std::string& placementName) = 0;

    TheSignal<> onRun;
    TheSignal<> onOpen;
    /// With the earned amount.
    TheSignalInt onEarn;
    TheSignal<> onFail;
    TheSignal<> onClose;
    TheSignalBool onAvailabilityChange;
};

/// Advertising placed on objects inside the level.
class IAdsInPlayRunner : public Interface {
public:
    virtual void Initialize() = 0;
    virtual void Run(const std::vector<InPlaySpot*>& spots) = 0;
};

class ITutorialAnalytics : public Interface {
public:
    virtual void TutorialStepStarted(const std::string& tutorialStep) = 0;
    virtual void TutorialStepCompleted(const std::string& tutorialStep) = 0;
};

class IRvAnalytics : public Interface {
public:
    virtual void RvSuggested(const std::string& placementName) = 0;
};

/// The player's consent; with none bound, both are allowed.
class IUserDataTrackingProvider : public Interface {
public:
    virtual bool IsAnalyticsTrackingEnabled() const = 0;
    virtual bool IsAdvertisingTrackingEnabled() const = 0;
};

}
