#include "KorvaltCore.Game/Installers/KorvaltCoreSceneInstaller.h"

#include "KorvaltCore.Game/Controllers/InitializeInOrderController.h"
#include "KorvaltCore.Game/Controllers/RoutineRunner.h"
#include "KorvaltCore.Game/Controllers/UpgradesAvailabilityWatchController.h"
#include "KorvaltCore.Game/Controllers/VCamControllers/MainVCamDistanceController.h"
#include "KorvaltCore.Game/Controllers/VCamControllers/VCamMainShakeController.h"
#include "KorvaltCore.Game/LevelSystem/SceneLoader.h"
#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.Game/RuntimeProperties/RuntimeProperty.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "Rendering/Camera.h"

namespace KorvaltCore::Game {

void KorvaltCoreSceneInstaller::Describe(Fields& fields) {
    Installer::Describe(fields);
    fields("_mainCamera", _mainCamera);
    fields("_cameraRigBrain", _cameraRigBrain);
    fields("_cameraRigBrainUpdateMethod", _cameraRigBrainUpdateMethod);
}

void KorvaltCoreSceneInstaller::Inject(Injector& inject) {
    Installer::Inject(inject);
    inject(projectHub);
}

void KorvaltCoreSceneInstaller::InstallBindings() {
    _cameraRigBrain->updateMethod = _cameraRigBrainUpdateMethod;
    container->BindInstance(_mainCamera);
    container->BindInstance(_cameraRigBrain);
    container->BindValue(std::string(currSceneName())).WithId(KCStr::CurrSceneName);
    container->BindInstance(projectHub).WithId(KCStr::Project);
    container->BindInstance(projectHub->CreateSub(std::string(KCStr::Scene)));

    BindDefault<SceneLoader>(container);
    BindDefault<RoutineRunner>(container);
    BindDefault<InitializeInOrderController>(container);
    container->BindExecutionOrder<InitializeInOrderController>(InitializeInOrderController::ExecutionOrder);

    BindDefault<VirtualCameraController>(container);
    BindDefault<MainVCamDistanceController>(container);
    if (GameCoreSettings::def()->softCurrency.enableSoftCurrency.value()) {
        BindSoftCurrency();
    }

    if (GameCoreSettings::def()->upgrades.enable.value()) {
        BindDefault<UpgradesAvailabilityWatchController>(container);
    }

    container->Bind<IsTutorialActiveRuntimeProperty>().AsSelfAndInterfaces();
    BindVirtualCameraShake();
}

void KorvaltCoreSceneInstaller::BindVirtualCameraShake() {
    container->Bind<VCamMainShakeController>();
}

void KorvaltCoreSceneInstaller::BindSoftCurrency() {
    BindDefault<PlayerSoftCurrencyCollectModel>(container);
}

}
