/*
 * Connects a character model to its scene: it takes its injected parts, enters itself in the
 * collection of interactors, and blocks or allows interactions and movement.
 */
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"

#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/ProductsCarriersController.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/VisitorsStackingController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/CharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"

namespace KorvaltCore::IdleArcade {

void InteractorCharacterModel::Inject(Injector& inject) {
    inject(view);
    inject(productsCarriersController);
    inject(visitorsStackingsCollection);
    inject(interactorCharactersCollection);
}

void MainCharacterModel::Inject(Injector& inject) {
    InteractorCharacterModel::Inject(inject);
    // Optional, so the character also works where no joystick controller is bound; the two
    // movement methods check for null.
    inject.Optional(joystickEnablePermissionController);
}

void InteractorCharacterModel::Construct() {
    // Needs the injected collection, so Inject has to run before this.
    interactorCharactersCollection->interactors.emplace_back(this);
}

bool InteractorCharacterModel::isMainCharacter() const {
    // The view's type decides, not the model's; a null view gives false.
    return dynamic_cast<MainCharacterView*>(view.get()) != nullptr;
}

void MainCharacterModel::DisableMovement(const BlockerKey& id) {
    BlockInteractions(id);
    if (joystickEnablePermissionController) {
        joystickEnablePermissionController->Disable(id);
    }
}

void MainCharacterModel::EnableMovement(const BlockerKey& id) {
    // Pass the id that DisableMovement was given, as both blocks are held under it.
    UnblockInteractions(id);
    if (joystickEnablePermissionController) {
        joystickEnablePermissionController->Enable(id);
    }
}

}
