/*
 * Fills a scene's container with cameras, windows, signal hubs and gameplay controllers.
 * InstallBindings first binds the references set in the content and the hubs, then the core
 * services, then one group per feature, each behind its flag in the settings. Most groups are
 * virtual, so a derived game can replace or extend a feature without touching the order. The
 * project hub has to be injected before InstallBindings runs, since the scene's hub is made from
 * it. The scene name and the builder of the seasons display must come from the derived class.
 */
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

// Fills projectHub, which InstallBindings dereferences, so an override has to call this version as
// well.
void KorvaltCoreSceneInstaller::Inject(Injector& inject) {
    Installer::Inject(inject);
    inject(projectHub);
}

void KorvaltCoreSceneInstaller::InstallBindings() {
    const GameCoreSettings& settings = *GameCoreSettings::def();
    // The update method chosen in the content is written to the brain before anything can receive
    // the brain from the container.
    _cameraRigBrain->updateMethod = _cameraRigBrainUpdateMethod;
    container->BindInstance(_mainCamera);
    container->BindInstance(_cameraRigBrain);
    container->BindInstance(_windowContainer);
    // A bare string type says nothing about its meaning, so the scene name is bound under an id
    // and has to be requested with it.
    container->BindValue(std::string(currSceneName())).WithId(KCStr::CurrSceneName);
    // The project hub carries an id and the scene's sub hub does not, which keeps the two apart. A
    // plain request is meant for the scene's hub; reaching the project's takes the id.
    container->BindInstance(projectHub).WithId(KCStr::Project);
    container->BindInstance(projectHub->CreateSub(std::string(KCStr::Scene)));

    BindDefault<SceneLoader>(container);
    BindDefault<RoutineRunner>(container);
    BindDefault<InitializeInOrderController>(container);
    // The order is the class's own constant, so it is changed there and not in this installer.
    container->BindExecutionOrder<InitializeInOrderController>(InitializeInOrderController::ExecutionOrder);
    // Inactive objects are searched too, so a canvas that is switched off when the scene starts is
    // still found.
    container->BindComponentInScene<MainCanvas>(/*includeInactive*/ true).AsSelfAndInterfaces().Eager();
    BindDefault<VirtualCameraController>(container);
    BindDefault<MainVCamDistanceController>(container);

    if (settings.softCurrency.enableSoftCurrency.value()) {
        BindSoftCurrency();
    }
    BindEventCatchers();
    // Asked through a virtual method and not read from the settings here, so a derived game can
    // decide for each scene.
    if (IsSeasonsProgressEnable()) {
        BindSeasons();
    }
    if (settings.levels.enableLevelProgress.value()) {
        BindLevelProgress();
    }
    if (settings.controls.enableJoystick) {
        // Bound whenever the joystick is enabled. The joystick itself needs the second flag as
        // well; with that flag off, the permission controller is bound here without it.
        BindDefault<JoystickEnablePermissionController>(container);
        if (settings.controls.bindJoystickInSceneContext) {
            BindJoystick();
        }
    }
    if (settings.controls.enableSlideControl) {
        BindSlideControl();
    }
    if (settings.themes.useThemes) {
        BindThemeController();
    }
    if (settings.bonusLevels.enable.value()) {
        BindBonusLevels();
    }
    if (settings.upgrades.enable.value()) {
        // The project installer binds UpgradesController under this same flag.
        container->Bind<UpgradesWindowController>().AsSelfAndInterfaces();
        BindDefault<UpgradesAvailabilityWatchController>(container);
    }
    if (settings.userSettings.anyAvailable()) {
        BindUserSettings();
    }
    if (settings.popUps.enable) {
        BindPopUps();
    }
    if (settings.revive.enable.value()) {
        BindDefault<ReviveController>(container);
    }
    if (settings.boosters.enable.value()) {
        BindDefault<BoostersController>(container);
    }
    // Both flags are needed: with the check on but blocking off, this dialog controller is not
    // bound. The project installer binds the check's controller in either case.
    if (settings.internetConnectionCheck.enable.value() &&
        settings.internetConnectionCheck.blockGameWhenNoConnection.value()) {
        BindDefault<NoInternetDialogController>(container);
    }
    BindDefault<OverlayScreenController>(container);
    BindFlyingBunchIconsAnimation();
    BindVirtualCameraShake();
    BindFactory<UIWindowFactory, TemplateFactoryEx<UIWindow>>(*container);
    BindGameComplexityTuner();
    container->Bind<IsTutorialActiveRuntimeProperty>().AsSelfAndInterfaces();
    // Tells the player, once the loader has gone, of progress that could not be read or cannot be saved.
    BindDefault<SaveNoticeController>(container);
}

void KorvaltCoreSceneInstaller::BindEventCatchers() {
    const auto& settings = GameCoreSettings::def()->eventCatcher;
    // At most one cast catcher is bound, and both kinds are bound to the base CastEventCatcher, so
    // users do not depend on the shape. The radius matters only to the sphere; with casting off,
    // neither is bound.
    if (settings.IsEnableCast() && settings.IsSphere()) {
        BindInterfacesAndBaseTo<CastEventCatcher, SphereCastEventCatcher>(container, settings.radius);
    } else if (settings.IsEnableCast()) {
        BindInterfacesAndBaseTo<CastEventCatcher, RayCastEventCatcher>(container);
    }
    // Independent of the cast choice, so a scene can have a cast catcher and a swipe catcher
    // together.
    if (settings.enableSwipe) {
        BindDefault<SwipeEventCatcher>(container);
    }
}

void KorvaltCoreSceneInstaller::BindUserSettings() {
    BindDefault<UserSettingsController>(container);
}

void KorvaltCoreSceneInstaller::BindGameComplexityTuner() {
    // Read while the container is being filled, so a level that the manager learns of later cannot
    // switch the tuner off.
    const Level* level = LevelManager::instance().level();
    // A missing level does not block the tuner; only a level that carries LevelGCTDisable does.
    // Flag on and no level binds both controllers, flag on and a marked level binds none.
    if (GameCoreSettings::def()->gameComplexityTuner.enable.value() &&
        !(level && level->GetComponent<LevelGCTDisable>())) {
        BindDefault<GameComplexityTunerCalculateController>(container);
        BindDefault<GameComplexityTunerActivateController>(container);
    }
}

// The default answer comes from the settings. An override also takes over whether BindSeasons is
// called, since InstallBindings asks nothing else.
bool KorvaltCoreSceneInstaller::IsSeasonsProgressEnable() const {
    return GameCoreSettings::def()->levels.enableSeasons.value();
}

void KorvaltCoreSceneInstaller::BindSeasons() {
    BindDefault<SeasonsController>(container);
    BindDefault<SeasonsPresenter>(container);
    // A pure virtual step: the framework has no builder of its own, so even a game without seasons
    // has to define it.
    BindSeasonStepProgressDisplayBuilder();
    // The presenter's display, on the scene's HUD.
    container->BindComponentInScene<SeasonsProgressDisplay>(/*includeInactive*/ true);
}

void KorvaltCoreSceneInstaller::BindLevelProgress() {
    BindDefault<LevelProgressPresenter>(container);
    BindDefault<LevelProgressModel>(container);
    // The presenter's display, on the scene's HUD.
    container->BindComponentInScene<LevelProgressDisplay>(/*includeInactive*/ true);
}

void KorvaltCoreSceneInstaller::BindThemeController() {
    BindDefault<LevelThemeController>(container);
}

void KorvaltCoreSceneInstaller::BindBonusLevels() {
    // The HUD may have no run button; then the offer is only ever prompted.
    if (auto* button = Scenes::Get().FindComponent<BonusLevelRunButton>(/*includeInactive*/ true)) {
        // Nothing is bound when the search finds no button, so code that asks for one has to
        // accept its absence.
        container->BindInstance(Ref(button));
    }
    BindDefault<BonusLevelsController>(container);
}

// A derived installer has to call this itself, usually from its InstallBindings, or the end
// windows have no controller from here.
void KorvaltCoreSceneInstaller::BindLevelWindowController() {
    BindDefault<LevelEndWindowController>(container);
}

void KorvaltCoreSceneInstaller::BindFeverController() {
    BindDefault<FeverController>(container);
}

void KorvaltCoreSceneInstaller::BindSlideControl() {
    // Each user steers with its own.
    container->Bind<SlideControlController>().AsSelfAndInterfaces().Transient();
}

void KorvaltCoreSceneInstaller::BindPopUps() {
    container->Bind<PopUpsController>().AsSelfAndInterfaces();
    container->BindComponentInScene<PopUpContainerForWorld>().AsSelfAndInterfaces();
    container->BindComponentInScene<PopUpContainerForUI>().AsSelfAndInterfaces();
}

void KorvaltCoreSceneInstaller::BindJoystick() {
    BindDefault<JoystickController>(container);
    BindDefault<JoystickPresenter>(container);
}

void KorvaltCoreSceneInstaller::BindVirtualCameraShake() {
    container->Bind<VCamMainShakeController>().AsSelfAndInterfaces();
}

// Runs only when soft currency is enabled, so the magnet and scatter flags below count for nothing
// without that one.
void KorvaltCoreSceneInstaller::BindSoftCurrency() {
    const auto& settings = GameCoreSettings::def()->softCurrency;
    BindDefault<SoftCurrencyConsumersController>(container);
    BindDefault<PlayerSoftCurrencyCollectModel>(container);
    BindDefault<SoftCurrencyPresenter>(container);
    container->Bind<SoftCurrencyFactoryRequestProvider>().AsSelfAndInterfaces();
    // The pool makes its views from the 3D template in the settings and groups them under
    // "ScPool".
    container->Bind<SoftCurrencyView::Pool>(PoolSource{settings.template3D, "ScPool"});
    // Magnet and scatter are separate choices; either can be bound without the other.
    if (settings.enableMagnet) {
        BindDefault<SoftCurrencyMagnetController>(container);
    }
    if (settings.scatter.enable) {
        BindDefault<SoftCurrencyScatterController>(container);
    }
}

// Called without a flag, so overriding it is the way for a game to leave the animation out.
void KorvaltCoreSceneInstaller::BindFlyingBunchIconsAnimation() {
    container->Bind<FlyingBunchIconsAnimationPresenter>().AsSelfAndInterfaces();
    container->Bind<FlyingBunchIconsAnimationController>().AsSelfAndInterfaces();
}

}
