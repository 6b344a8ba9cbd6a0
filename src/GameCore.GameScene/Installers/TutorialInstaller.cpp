/*
 * Binds the tutorial controller into the room when the injected save value says that the tutorial
 * has not been passed.
 */
#include "GameCore.GameScene/Installers/TutorialInstaller.h"

#include "GameCore.GameScene/Controllers/RoomContext/TutorialController.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"

namespace GameCore::GameScene {

CONTENT_TYPE(TutorialInstaller);

void TutorialInstaller::Inject(Injector& inject) {
    Installer::Inject(inject);
    inject(tutorialPassedSaveProperty);
}

void TutorialInstaller::InstallBindings() {
    // Read once, as the bindings are made: passing the tutorial later does not take the controller
    // out of this container.
    if (!tutorialPassedSaveProperty->value()) {
        BindDefault<TutorialController>(container);
    }
}

}
