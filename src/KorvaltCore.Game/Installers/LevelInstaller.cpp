/*
 * Puts the level and its controller in the container, and takes the level's execution order from
 * Level itself.
 */
#include "KorvaltCore.Game/Installers/LevelInstaller.h"

#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/LevelSystem/LevelController.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(LevelInstaller);

void LevelInstaller::InstallBindings() {
    BindDefault<LevelController>(container);
    // The level is looked up on this installer's own object, so both components must sit together.
    container->BindInstance(GetComponent<Level>()).AsSelfAndInterfaces();
    container->BindExecutionOrder<Level>(Level::ExecutionOrder);
}

}
