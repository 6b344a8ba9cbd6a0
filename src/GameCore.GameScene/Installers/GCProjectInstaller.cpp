/*
 * Binds the framework's project services first and then the saved tutorial-passed value, the type
 * that TutorialInstaller asks for by injection.
 */
#include "GameCore.GameScene/Installers/GCProjectInstaller.h"

#include "GameCore.GameScene/Saves/TutorialPassedSaveProperty.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"

namespace GameCore::GameScene {

CONTENT_TYPE(GCProjectInstaller);

void GCProjectInstaller::InstallBindings() {
    KorvaltCoreProjectInstaller::InstallBindings();
    BindSaves();
}

void GCProjectInstaller::BindSaves() {
    BindDefault<TutorialPassedSaveProperty>(container);
}

}
