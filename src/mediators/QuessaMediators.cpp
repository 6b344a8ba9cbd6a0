/*
 * Ties the game to the advertising network and to analytics. The project installer decides at
 * startup which advert runners exist, and the scene installer adds a mediator that turns level
 * signals and tutorial or video calls into analytics events. A separate component waits for the
 * network's initialisation to fire reactions set in content.
 */
#include "mediators/QuessaMediators.h"

#include "Core/App.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "Services/Advertising.h"
#include "Services/Analytics.h"
#include "mediators/AdsRunners.h"

namespace KorvaltSDK::Modules::QuessaMediator {

CONTENT_TYPE(QuessaInitializeCallback);
CONTENT_TYPE(QuessaMediatorProjectInstaller);
CONTENT_TYPE(QuessaSceneMediatorInstaller);

void QSSceneMediator::Construct() {
    hub->Get<KCSgnl::LevelSignals::Ready>().On(this, &QSSceneMediator::OnReady);
    hub->Get<KCSgnl::LevelSignals::ReachedStage>().On(this, &QSSceneMediator::OnReachedStage);
}

void QSSceneMediator::OnReady(Level* level) {
    SendLevelStarted(*level);
}

void QSSceneMediator::OnReachedStage(Level* level) {
    // Goes out before the next start and names no level, so the order of the two events is what
    // ties it to the stage just left.
    App::Get<Analytics>().Send("levelCompleted");
    SendLevelStarted(*level);
}

void QSSceneMediator::SendLevelStarted(const Level& level) {
    // Without a stage there is no id to send, so the start is dropped with a warning. When a stage
    // was reached, the completion before it has already gone out.
    if (!level.currentStage()) {
        Log::Warning("The level {} has no current stage to report", level.levelName());
        return;
    }
    App::Get<Analytics>().Send("levelStarted", Data::Map().Set("level", level.currentStage()->id()));
}

void QSSceneMediator::TutorialStepStarted(const std::string& tutorialStep) {
    App::Get<Analytics>().Send("tutorialStepStarted", Data::Map().Set("step", tutorialStep));
}

void QSSceneMediator::TutorialStepCompleted(const std::string&) {
    App::Get<Analytics>().Send("tutorialStepCompleted");
}

void QSSceneMediator::RvSuggested(const std::string& placementName) {
    App::Get<Analytics>().Send("rvSuggested", Data::Map().Set("placement", placementName));
}

void QuessaInitializeCallback::Describe(Fields& fields) {
    fields("destroyAfterInitialize", _destroyAfterInitialize);
    fields("onInitialize", _onInitialize);
}

void QuessaInitializeCallback::Awake() {
    Advertising& ads = Advertising::Get();
    if (!ads.isInitialized()) {
        _subscription = ads.onInitialized.Add(this, &QuessaInitializeCallback::OnInitialized);
    }
}

void QuessaInitializeCallback::OnDisable() {
    _subscription.Dispose();
}

void QuessaInitializeCallback::OnInitialized() {
    // The reactions are a member of this component, so they run before it may remove itself.
    _onInitialize.Invoke();
    if (_destroyAfterInitialize) {
        RemoveComponent();
    }
}

void QuessaMediatorProjectInstaller::InstallBindings() {
    // Off phones nothing at all is bound here, not even the shared mediator.
    if (!App::Current().isPhone()) {
        return;
    }
    const GameCoreSettings::Ads& ads = GameCoreSettings::def()->ads;
    // Each runner has this mediator injected, so it is bound whichever of the three settings are
    // on.
    BindDefault<QSProjectMediator>(container);
    if (ads.enableBanner.value()) {
        BindDefault<QSBannerRunner>(container);
    }
    if (ads.enableInterstitial.value()) {
        BindDefault<QSInterstitialRunner>(container);
    }
    if (ads.enableRewardedVideo.value()) {
        BindDefault<QSRvRunner>(container);
    }
}

void QuessaSceneMediatorInstaller::InstallBindings() {
    BindDefault<QSSceneMediator>(container);
}

}
