#pragma once

#include "KorvaltCore.Game/API/AdsInterfaces.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Models/AdResultModels.h"
#include "mediators/Module.h"

namespace KorvaltSDK::Modules::QuessaMediator {

class QSProjectMediator;

/// The base of the runners: each follows the network only once advertising has started.
class QSRunner : public Implements<CoreController, IAdsStarter> {
public:
    void Inject(Injector& inject) override { inject(mediator); }

protected:
    Ref<QSProjectMediator> mediator;
};

/// The banner at the bottom. A banner that fails to load while it is wanted is asked for again at once.
class QSBannerRunner final : public Implements<QSRunner, IAdsBannerRunner> {
public:
    void Start() override;
    void Request() override;
    void Load() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

private:
    void OnLoadFailed();

    bool _requested = false;
};

class QSInterstitialRunner final : public Implements<QSRunner, IAdsInterstitialRunner> {
public:
    /// Between the network's show and `onOpen`.
    static constexpr float OpenDelaySeconds = 0.1f;

    void Start() override;
    bool IsLoaded() const override;
    InterstitialResultModel* TryRun(const std::string& placementName) override;

private:
    std::shared_ptr<InterstitialResultModel> _interstitialResultModel;
};

class QSRvRunner final : public Implements<QSRunner, IAdsRVRunner> {
public:
    void Start() override;
    void AddConditionOfAvailability(const void* key, Condition condition) override;
    void RemoveConditionOfAvailability(const void* key) override;
    void TryPreload() override {}
    bool IsAvailable() const override;
    RVResultModel* TryRun(const std::string& placementName) override;

private:
    void OnEarn(int amount);

    std::vector<std::pair<const void*, Condition>> _rewardedAdditionalConditionsOfAvailability;
    std::shared_ptr<RVResultModel> _rvResultModel;
};

}
