/*
 * Sets the app's frame rate and tween capacity, then fills the project container in one pass
 * through a group of Bind methods. The settings' flags are read during that pass, so they decide
 * which services exist, and changing a flag later adds or removes no binding. A derived game can
 * replace the two virtual steps, the remote config service and the remote value for ads. The
 * signal hub bound here is the one from which a scene installer makes its own sub hub.
 */
#include "KorvaltCore.Game/Installers/KorvaltCoreProjectInstaller.h"

#include "KorvaltCore.Game/Controllers/Ads/AdsController.h"
#include "KorvaltCore.Game/Controllers/Ads/AdsStarters.h"
#include "KorvaltCore.Game/Controllers/Ads/InterstitialTimeRunners.h"
#include "KorvaltCore.Game/Controllers/AppUpdateControllers.h"
#include "KorvaltCore.Game/Controllers/InternetConnectionCheck.h"
#include "KorvaltCore.Game/Controllers/KCCheatCommandsController.h"
#include "KorvaltCore.Game/Controllers/PauseController.h"
#include "KorvaltCore.Game/Controllers/SlowMotionController.h"
#include "KorvaltCore.Game/Controllers/UpgradesController.h"
#include "KorvaltCore.Game/Misc/EngineEventProvider.h"
#include "KorvaltCore.Game/PushNotifications/PushNotifications.h"
#include "KorvaltCore.Game/RemoteConfig/RemoteConfig.h"
#include "KorvaltCore.Game/SaveProperties/SaveRecords.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Game/Views/UI/TransitionOverlays/TransitionOverlayManager.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Game {

namespace {

constexpr int TweenCapacity = 500;
constexpr int SequenceCapacity = 250;

}

void KorvaltCoreProjectInstaller::InstallBindings() {
    // The rate comes from the installer's described field, which is 60 unless the content sets
    // another.
    App::Current().targetFrameRate = _targetFrameRate;
    Tween::SetCapacity(TweenCapacity, SequenceCapacity);

    container->BindTemplate(GameCoreSettings::def()->transitionOverlay.manager).AsSelfAndInterfaces();
    BindRemoteConfigService();
    BindAppVersion();
    BindMisc();
    BindSaveProperties();
    BindAds();
    // The scene installer reads the same flag before it binds the upgrades window and the
    // availability watch, so the three appear together.
    if (GameCoreSettings::def()->upgrades.enable.value()) {
        BindDefault<UpgradesController>(container);
    }
    BindDefault<SignalHub>(container, std::string(KCStr::Project));
    BindDefault<KCCheatCommandsController>(container);
    BindDefault<PauseController>(container);
    BindPushNotifications();
}

void KorvaltCoreProjectInstaller::BindRemoteConfigService() {
    container->Bind<RemoteConfigFetcherEngineRC>().As<IRemoteConfigFetcher, IInitializable>().Eager();
}

// Called only when ads are enabled and start through remote config, so an override has no effect
// under other settings.
void KorvaltCoreProjectInstaller::BindShowAdsRC() {
    BindDefault<ShowAdsRC>(container);
}

void KorvaltCoreProjectInstaller::BindAds() {
    const GameCoreSettings::Ads& ads = GameCoreSettings::def()->ads;
    // With ads off neither the controller nor a starter is bound, so code that asks for them must
    // allow for their absence.
    if (!ads.enabled()) {
        return;
    }
    BindDefault<AdsController>(container);
    if (ads.enableInterstitial.value()) {
        BindDefault<NoTouchInterstitialRunner>(container);
        BindDefault<MidLevelInterstitialRunner>(container);
        // Nested on purpose: the overlay command is bound only when interstitials are enabled too,
        // whatever its own flag says.
        if (ads.midLevelRunWithOverlayScreen.value()) {
            BindDefault<RunInterstitialWithOverlayScreenCommand>(container);
        }
    }
    // Exactly one starter is bound as AdsStarterController, so whoever asks for that type need not
    // know which way was chosen. Only the remote way needs the value that BindShowAdsRC provides,
    // and only the other starter is also bound as IInitializable.
    if (ads.startViaRemoteConfig.value()) {
        BindShowAdsRC();
        container->Bind<AdsStarterViaRemoteConfigController>().As<AdsStarterController>().Eager();
    } else {
        container->Bind<AdsStarterViaInitializeController>().As<AdsStarterController, IInitializable>().Eager();
    }
}

void KorvaltCoreProjectInstaller::BindPushNotifications() {
    // Bound before the flag is read, so a request for IPushNotificationsHandler can be met even
    // when the scheduler below is left out.
    container->Bind<AndroidNotificationsHandler>().As<IPushNotificationsHandler>();
    if (!GameCoreSettings::def()->pushNotifications.enableVelka.value()) {
        return;
    }
    container->Bind<VelkaPushNotificationSaveData>().AsSelfAndInterfaces();
    BindDefault<VelkaPushNotificationScheduler>(container);
}

void KorvaltCoreProjectInstaller::BindAppVersion() {
    container->Bind<LastRunAppVersionSaveProperty>().Eager();
    container->Bind<LastRunAppVersionController>().Eager();
    // The flag is read once, at install; when it is off the controller is never bound and looped
    // levels are not reset by it.
    if (GameCoreSettings::def()->levels.resetProgressOfLoopedLevels.value()) {
        container->Bind<ResetProgressOfLoopedLevelsController>().Eager();
    }
    container->Bind<SavesBackupController>().Eager();
}

void KorvaltCoreProjectInstaller::BindMisc() {
    container->Bind<SlowMotionController>();
    container->BindNewComponent<EngineEventProvider>(std::string(KCStr::EngineEventProvider));
    // It asks nothing while the settings leave it off.
    BindDefault<InternetConnectionCheckController>(container);
}

void KorvaltCoreProjectInstaller::BindSaveProperties() {
    // This flag also guards BindSoftCurrency in the scene installer, so the saved amount and the
    // scene's currency services come and go together.
    if (GameCoreSettings::def()->softCurrency.enableSoftCurrency.value()) {
        BindDefault<SoftCurrencyAmountSaveProperty>(container);
    }
    BindDefault<MusicEnabledSaveProperty>(container);
    BindDefault<SoundsEnabledSaveProperty>(container);
    BindDefault<HapticEnabledSaveProperty>(container);
    // These three are bound whatever the flags of their features say, unlike the currency amount
    // above.
    container->Bind<GameComplexityTunerBiasSaveProperty>().AsSelfAndInterfaces();
    container->Bind<BonusLevelsSaveData>().AsSelfAndInterfaces();
    container->Bind<BoostersSaveData>().AsSelfAndInterfaces();
}

}
