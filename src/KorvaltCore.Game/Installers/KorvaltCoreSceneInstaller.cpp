#include "KorvaltCore.Game/Installers/KorvaltCoreSceneInstaller.h"

#include "KorvaltCore.Game/Controllers/BonusLevelsController.h"
#include "KorvaltCore.Game/Controllers/BoostersController.h"
#include "KorvaltCore.Game/Controllers/FeverController.h"
#include "KorvaltCore.Game/Controllers/GameComplexityTunerControllers.h"
#include "KorvaltCore.Game/Controllers/InitializeInOrderController.h"
#include "KorvaltCore.Game/Controllers/InternetConnectionCheck.h"
#include "KorvaltCore.Game/Controllers/Joystick/JoystickEnablePermissionController.h"
#include "KorvaltCore.Game/Controllers/LevelEndWindowController.h"
#include "KorvaltCore.Game/Controllers/LevelThemeController.h"
#include "KorvaltCore.Game/Controllers/OverlayScreenController.h"
#include "KorvaltCore.Game/Controllers/PopUpsController.h"
#include "KorvaltCore.Game/Controllers/ReviveController.h"
#include "KorvaltCore.Game/Controllers/RoutineRunner.h"
#include "KorvaltCore.Game/Controllers/SaveNoticeController.h"
#include "KorvaltCore.Game/Controllers/SeasonsController.h"
#include "KorvaltCore.Game/Controllers/SlideControlController.h"
#include "KorvaltCore.Game/Controllers/SoftCurrencyConsumersController.h"
#include "KorvaltCore.Game/Controllers/SoftCurrencyMagnetController.h"
#include "KorvaltCore.Game/Controllers/SoftCurrencyScatterController.h"
#include "KorvaltCore.Game/Controllers/UpgradesAvailabilityWatchController.h"
#include "KorvaltCore.Game/Controllers/UpgradesWindowController.h"
#include "KorvaltCore.Game/Controllers/UserSettingsController.h"
#include "KorvaltCore.Game/Controllers/VCamControllers/MainVCamDistanceController.h"
#include "KorvaltCore.Game/Controllers/VCamControllers/VCamMainShakeController.h"
#include "KorvaltCore.Game/Factories/SoftCurrencyFactory.h"
#include "KorvaltCore.Game/Factories/TemplateFactories.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/LevelSystem/LevelMarkers.h"
#include "KorvaltCore.Game/LevelSystem/SceneLoader.h"
#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.Game/Presenters/FlyingBunchIconsAnimationPresenter.h"
#include "KorvaltCore.Game/Presenters/JoystickPresenter.h"
#include "KorvaltCore.Game/Presenters/SoftCurrencyPresenter.h"
#include "KorvaltCore.Game/Presenters/StepProgressPresenters.h"
#include "KorvaltCore.Game/RuntimeProperties/RuntimeProperty.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Game/Views/UI/Controls/BonusLevelRunButton.h"
#include "KorvaltCore.Plugins/EventCatchers/CastEventCatcher.h"
#include "KorvaltCore.Plugins/EventCatchers/SwipeEventCatcher.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "Rendering/Camera.h"

namespace KorvaltCore::Game {

void KorvaltCoreSceneInstaller::Describe(Fields& fields) {
    Installer::Describe(fields);
    fields("_mainCamera", _mainCamera);
    fields("_cameraRigBrain", _cameraRigBrain);
    fields("_cameraRigBrainUpdateMethod", _cameraRigBrainUpdateMethod);
    fields("_windowContainer", _windowContainer);
}

void KorvaltCoreSceneInstaller::Inject(Injector& inject) {
    Installer::Inject(inject);
    inject(projectHub);
}

void KorvaltCoreSceneInstaller::InstallBindings() {
    _cameraRigBrain->updateMethod = _cameraRigBrainUpdateMethod;
    container->BindInstance(_mainCamera);
    container->BindInstance(_cameraRigBrain);
    container->BindInstance(_windowContainer);
    container->BindValue(std::string(currSceneName())).WithId(KCStr::CurrSceneName);
    container->BindInstance(projectHub).WithId(KCStr::Project);
    container->BindInstance(projectHub->CreateSub(std::string(KCStr::Scene)));

    BindDefault<SceneLoader>(container);
    BindDefault<RoutineRunner>(container);
    BindDefault<InitializeInOrderController>(container);
    container->BindExecutionOrder<InitializeInOrderController>(InitializeInOrderController::ExecutionOrder);

    container->BindComponentInScene<MainCanvas>(/*includeInactive*/ true).AsSelfAndInterfaces().Eager();
    BindDefault<VirtualCameraController>(container);
    BindDefault<MainVCamDistanceController>(container);
    if (GameCoreSettings::def()->softCurrency.enableSoftCurrency.value()) {
        BindSoftCurrency();
    }
    BindEventCatchers();
    if (const auto& controls = GameCoreSettings::def()->controls; controls.enableJoystick) {
        BindDefault<JoystickEnablePermissionController>(container);
        if (controls.bindJoystickInSceneContext) {
            BindJoystick();
        }
    }

    if (GameCoreSettings::def()->controls.enableSlideControl) {
        // Each user steers with its own.
        container->Bind<SlideControlController>().Transient();
    }

    if (GameCoreSettings::def()->upgrades.enable.value()) {
        container->Bind<UpgradesWindowController>();
        BindDefault<UpgradesAvailabilityWatchController>(container);
    }

    if (GameCoreSettings::def()->userSettings.anyAvailable()) {
        BindUserSettings();
    }
    if (GameCoreSettings::def()->popUps.enable) {
        BindPopUps();
    }
    BindGameComplexityTuner();
    BindLevelPresentation();
    if (GameCoreSettings::def()->bonusLevels.enable.value()) {
        BindLevelEndWindowController();
        // The HUD may have no run button; then the offer is only ever prompted.
        if (auto* button = Scenes::Get().FindComponent<BonusLevelRunButton>(/*includeInactive*/ true)) {
            container->BindInstance(Ref(button));
        }
        BindDefault<BonusLevelsController>(container);
    }
    if (GameCoreSettings::def()->revive.enable.value()) {
        BindDefault<ReviveController>(container);
    }
    if (GameCoreSettings::def()->boosters.enable.value()) {
        BindDefault<BoostersController>(container);
    }

    BindDefault<OverlayScreenController>(container);
    BindFlyingBunchIconsAnimation();
    BindVirtualCameraShake();
    BindFactory<UIWindowFactory, TemplateFactoryEx<UIWindow>>(*container);
    container->Bind<IsTutorialActiveRuntimeProperty>().AsSelfAndInterfaces();
    if (const auto& check = GameCoreSettings::def()->internetConnectionCheck;
        check.enable.value() && check.blockGameWhenNoConnection.value()) {
        BindDefault<NoInternetDialogController>(container);
    }
    BindDefault<SaveNoticeController>(container);
}

void KorvaltCoreSceneInstaller::BindEventCatchers() {
    const auto& settings = GameCoreSettings::def()->eventCatcher;
    if (settings.IsEnableCast() && settings.IsSphere()) {
        BindInterfacesAndBaseTo<CastEventCatcher, SphereCastEventCatcher>(container, settings.radius);
    } else if (settings.IsEnableCast()) {
        BindInterfacesAndBaseTo<CastEventCatcher, RayCastEventCatcher>(container);
    }
    if (settings.enableSwipe) {
        BindDefault<SwipeEventCatcher>(container);
    }
}

void KorvaltCoreSceneInstaller::BindUserSettings() {
    BindDefault<UserSettingsController>(container);
}

void KorvaltCoreSceneInstaller::BindGameComplexityTuner() {
    const Level* level = LevelManager::instance().level();
    if (GameCoreSettings::def()->gameComplexityTuner.enable.value() &&
        !(level && level->GetComponent<LevelGCTDisable>())) {
        BindDefault<GameComplexityTunerCalculateController>(container);
        BindDefault<GameComplexityTunerActivateController>(container);
    }
}

void KorvaltCoreSceneInstaller::BindLevelPresentation() {
    const auto& settings = *GameCoreSettings::def();
    if (settings.themes.useThemes) {
        BindDefault<LevelThemeController>(container);
    }
    if (settings.levels.enableSeasons.value()) {
        BindDefault<SeasonsController>(container);
        container->BindComponentInScene<SeasonsProgressDisplay>(/*includeInactive*/ true);
        BindSeasonStepProgressDisplayBuilder();
        BindDefault<SeasonsPresenter>(container);
    }
    if (settings.levels.enableLevelProgress.value()) {
        BindDefault<LevelProgressModel>(container);
        container->BindComponentInScene<LevelProgressDisplay>(/*includeInactive*/ true);
        BindDefault<LevelProgressPresenter>(container);
    }
}

void KorvaltCoreSceneInstaller::BindLevelEndWindowController() {
    BindDefault<LevelEndWindowController>(container);
}

void KorvaltCoreSceneInstaller::BindSeasonStepProgressDisplayBuilder() {
    BindDefault<StepProgressDisplayBuilder<SeasonsProgressDisplay>>(container);
}

void KorvaltCoreSceneInstaller::BindFever() {
    BindDefault<FeverController>(container);
}

void KorvaltCoreSceneInstaller::BindPopUps() {
    container->Bind<PopUpsController>().AsSelfAndInterfaces();
    container->BindComponentInScene<PopUpContainerForWorld>();
    container->BindComponentInScene<PopUpContainerForUI>();
}

void KorvaltCoreSceneInstaller::BindJoystick() {
    BindDefault<JoystickController>(container);
    BindDefault<JoystickPresenter>(container);
}

void KorvaltCoreSceneInstaller::BindVirtualCameraShake() {
    container->Bind<VCamMainShakeController>();
}

void KorvaltCoreSceneInstaller::BindSoftCurrency() {
    const auto& settings = GameCoreSettings::def()->softCurrency;
    BindDefault<SoftCurrencyConsumersController>(container);
    BindDefault<PlayerSoftCurrencyCollectModel>(container);
    BindDefault<SoftCurrencyPresenter>(container);
    container->Bind<SoftCurrencyFactoryRequestProvider>();
    container->Bind<SoftCurrencyView::Pool>(PoolSource{settings.template3D, "ScPool"});
    if (settings.enableMagnet) {
        BindDefault<SoftCurrencyMagnetController>(container);
    }
    if (settings.scatter.enable) {
        BindDefault<SoftCurrencyScatterController>(container);
    }
}

void KorvaltCoreSceneInstaller::BindFlyingBunchIconsAnimation() {
    container->Bind<FlyingBunchIconsAnimationPresenter>();
    container->Bind<FlyingBunchIconsAnimationController>();
}

}
