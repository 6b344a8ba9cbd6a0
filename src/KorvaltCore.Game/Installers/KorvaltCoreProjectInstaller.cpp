#include "KorvaltCore.Game/Installers/KorvaltCoreProjectInstaller.h"

#include "KorvaltCore.Game/Controllers/AppUpdateControllers.h"
#include "KorvaltCore.Game/Controllers/KCCheatCommandsController.h"
#include "KorvaltCore.Game/Controllers/PauseController.h"
#include "KorvaltCore.Game/Controllers/SlowMotionController.h"
#include "KorvaltCore.Game/Controllers/UpgradesController.h"
#include "KorvaltCore.Game/Misc/EngineEventProvider.h"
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
    App::Current().targetFrameRate = _targetFrameRate;
    Tween::SetCapacity(TweenCapacity, SequenceCapacity);

    container->BindTemplate(GameCoreSettings::def()->transitionOverlay.manager).AsSelfAndInterfaces();
    BindAppVersion();
    BindMisc();
    BindSaveProperties();

    if (GameCoreSettings::def()->upgrades.enable.value()) {
        BindDefault<UpgradesController>(container);
    }
    BindDefault<SignalHub>(container, std::string(KCStr::Project));

    BindDefault<KCCheatCommandsController>(container);
    BindDefault<PauseController>(container);
}

void KorvaltCoreProjectInstaller::BindAppVersion() {
    container->Bind<LastRunAppVersionSaveProperty>().Eager();
    container->Bind<LastRunAppVersionController>().Eager();
    if (GameCoreSettings::def()->levels.resetProgressOfLoopedLevels.value()) {
        container->Bind<ResetProgressOfLoopedLevelsController>().Eager();
    }
    container->Bind<SavesBackupController>().Eager();
}

void KorvaltCoreProjectInstaller::BindMisc() {
    container->Bind<SlowMotionController>();
    container->BindNewComponent<EngineEventProvider>(std::string(KCStr::EngineEventProvider));
}

void KorvaltCoreProjectInstaller::BindSaveProperties() {
    if (GameCoreSettings::def()->softCurrency.enableSoftCurrency.value()) {
        BindDefault<SoftCurrencyAmountSaveProperty>(container);
    }
    BindDefault<MusicEnabledSaveProperty>(container);
    BindDefault<SoundsEnabledSaveProperty>(container);
    BindDefault<HapticEnabledSaveProperty>(container);
    container->Bind<GameComplexityTunerBiasSaveProperty>().AsSelfAndInterfaces();
    container->Bind<BonusLevelsSaveData>().AsSelfAndInterfaces();
    container->Bind<BoostersSaveData>().AsSelfAndInterfaces();
}

}
