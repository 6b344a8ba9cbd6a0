#include "KorvaltCore.Game/Installers/KorvaltCorePreProjectInstaller.h"

#include "KorvaltCore.Game/Models/BonusLevelsModel.h"
#include "KorvaltCore.Game/RemoteConfig/ConfigProperties.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"

namespace KorvaltCore::Game {

void KorvaltCorePreProjectInstaller::InstallBindings() {
    if (GameCoreSettings::def()->remoteConfigs.enable) {
        // The game that switches this on binds its `IRemoteConfigGetter` in the same container.
        BindDefault<RemoteConfigsAdaptController>(container);
    }
    // Made on first request, so a game without bonus levels never makes it.
    container->Bind<BonusLevelsModel>().AsSelfAndInterfaces();
}

}
