#include "KorvaltCore.Game/Installers/KorvaltCorePreProjectInstaller.h"

#include "KorvaltCore.Game/Models/BonusLevelsModel.h"

namespace KorvaltCore::Game {

void KorvaltCorePreProjectInstaller::InstallBindings() {
    // Made on first request, so a game without bonus levels never makes it.
    container->Bind<BonusLevelsModel>().AsSelfAndInterfaces();
}

}
