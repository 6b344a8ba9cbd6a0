/*
 * Translates the ad service's callbacks into the runners' signals. Start must come first: it hooks
 * the service and, for interstitial and rewarded ads, makes the result model and relays the
 * runner's signals into it. TryRun then gives null unless an ad can be shown; otherwise it resets
 * the model, announces the run, asks the service to show the placement and returns the model,
 * through which the caller hears the outcome. The banner has no model, only a flag that tells a
 * failed load whether to try again.
 */
#include "mediators/AdsRunners.h"

#include "Core/Delay.h"
#include "Services/Advertising.h"
#include "mediators/QuessaMediators.h"

#include <algorithm>

namespace KorvaltSDK::Modules::QuessaMediator {

void QSBannerRunner::Start() {
    Advertising& ads = Advertising::Get();
    ads.onBannerLoaded.Add(this, [this] { onLoad.Dispatch(); });
    ads.onBannerLoadFailed.Add(this, &QSBannerRunner::OnLoadFailed);
    ads.onBannerClicked.Add(this, [this] { onClick.Dispatch(); });
}

void QSBannerRunner::OnLoadFailed() {
    // The flag outlasts a successful load, so later failures are retried too, until Hide or
    // Destroy clears it.
    if (_requested) {
        Load();
    }
    onLoadFail.Dispatch();
}

void QSBannerRunner::Request() {
    _requested = true;
    Load();
}

void QSBannerRunner::Load() {
    Advertising::Get().LoadBanner();
}

void QSBannerRunner::Show() {
    Advertising::Get().ShowBanner();
    onShow.Dispatch();
}

void QSBannerRunner::Hide() {
    _requested = false;
    Advertising::Get().HideBanner();
    onHide.Dispatch();
}

void QSBannerRunner::Destroy() {
    _requested = false;
    Advertising::Get().DestroyBanner();
}

void QSInterstitialRunner::Start() {
    Advertising& ads = Advertising::Get();
    // onOpen trails the service's report by a real-time delay, so onClose can come first if the ad
    // is closed sooner.
    ads.onInterstitialShown.Add(this, [this] { Delay::Real(OpenDelaySeconds, {this, [this] { onOpen.Dispatch(); }}); });
    ads.onInterstitialLoadFailed.Add(this, [this] { onLoadFail.Dispatch(); });
    ads.onInterstitialShowFailed.Add(this, [this] {
        // A failed show is reported as a failed load too, so listeners of onLoadFail hear both
        // kinds.
        onLoadFail.Dispatch();
        onShowFail.Dispatch();
    });
    ads.onInterstitialClicked.Add(this, [this] { onClick.Dispatch(); });
    ads.onInterstitialClosed.Add(this, [this] { onClose.Dispatch(); });

    _interstitialResultModel = std::make_shared<InterstitialResultModel>();
    // The handlers below can hold a raw pointer because the runner owns the model and they end
    // with the runner.
    auto* model = _interstitialResultModel.get();
    onRun.On(this, [model] { model->onRun.Dispatch(); });
    onOpen.On(this, [model] { model->onOpen.Dispatch(); });
    onClose.On(this, [model] { model->onClose.Dispatch(); });
    onClick.On(this, [model] { model->onInterstitialClick.Dispatch(); });
}

bool QSInterstitialRunner::IsLoaded() const {
    return Advertising::Get().IsInterstitialReady();
}

InterstitialResultModel* QSInterstitialRunner::TryRun(const std::string& placementName) {
    if (!_interstitialResultModel || !IsLoaded()) {
        return nullptr;
    }
    // One model serves every run, so this also resets the one that the previous caller was given.
    _interstitialResultModel->Reset();
    onRun.Dispatch();
    Advertising::Get().ShowInterstitial(placementName);
    return _interstitialResultModel.get();
}

void QSRvRunner::Start() {
    Advertising& ads = Advertising::Get();
    ads.onRewardedClosed.Add(this, [this] { onClose.Dispatch(); });
    ads.onRewardedAvailabilityChanged.Add(this, [this](bool available) { onAvailabilityChange.Dispatch(available); });
    ads.onRewardedStarted.Add(this, [this] { onOpen.Dispatch(); });
    ads.onRewarded.Add(this, [this](int amount) { onEarn.Dispatch(amount); });
    ads.onRewardedShowFailed.Add(this, [this] { onFail.Dispatch(); });

    _rvResultModel = std::make_shared<RVResultModel>();
    auto* model = _rvResultModel.get();
    onRun.On(this, [model] { model->onRun.Dispatch(); });
    onOpen.On(this, [model] { model->onOpen.Dispatch(); });
    onFail.On(this, [model] { model->onFail.Dispatch(); });
    onClose.On(this, [model] { model->onClose.Dispatch(); });
    onEarn.On(this, &QSRvRunner::OnEarn);
}

void QSRvRunner::OnEarn(int amount) {
    // Filled in before the dispatch, so handlers of the model's onEarn can read the amount.
    _rvResultModel->isEarn = true;
    _rvResultModel->earnAmount = amount;
    _rvResultModel->onEarn.Dispatch();
}

void QSRvRunner::AddConditionOfAvailability(const void* key, Condition condition) {
    _rewardedAdditionalConditionsOfAvailability.emplace_back(key, std::move(condition));
}

void QSRvRunner::RemoveConditionOfAvailability(const void* key) {
    auto& conditions = _rewardedAdditionalConditionsOfAvailability;
    // Takes out the first match only; a key added twice must be removed twice.
    if (const auto found = std::ranges::find(conditions, key, &std::pair<const void*, Condition>::first);
        found != conditions.end()) {
        conditions.erase(found);
    }
}

bool QSRvRunner::IsAvailable() const {
    // With no conditions added, the service alone decides. The first condition that fails spares
    // the rest and the service.
    return std::ranges::all_of(_rewardedAdditionalConditionsOfAvailability,
                               [](const auto& condition) { return condition.second(); }) &&
           Advertising::Get().IsRewardedReady();
}

RVResultModel* QSRvRunner::TryRun(const std::string& placementName) {
    if (!_rvResultModel || !IsAvailable()) {
        return nullptr;
    }
    _rvResultModel->Reset();
    // Announced before the show, so onRun precedes whatever the service reports about it.
    onRun.Dispatch();
    Advertising::Get().ShowRewarded(placementName);
    return _rvResultModel.get();
}

}
