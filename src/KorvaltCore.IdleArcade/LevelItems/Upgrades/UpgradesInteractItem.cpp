/*
 * Opens an upgrades window when the main character interacts with the spot. CanInteract filters by
 * character, and Interact passes the described group, caption, window id and pause flag on to the
 * injected controller.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradesInteractItem.h"

#include "KorvaltCore.Game/Controllers/UpgradesWindowController.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(UpgradesInteractItem);

void UpgradesInteractItem::Describe(Fields& fields) {
    InteractItem::Describe(fields);
    fields("_upgradesGroup", _upgradesGroup);
    fields("_caption", _caption);
    fields("_dialogWindowId", _dialogWindowId);
    fields("_pauseWhenDialogShows", _pauseWhenDialogShows);
}

void UpgradesInteractItem::Inject(Injector& inject) {
    inject(upgradesWindowController);
}

bool UpgradesInteractItem::CanInteract(InteractorCharacterModel* interactorModel) {
    return interactorModel->isMainCharacter();
}

// The character is not used, as the check for the main character lies in CanInteract.
void UpgradesInteractItem::Interact(InteractorCharacterModel* /*interactorModel*/) {
    upgradesWindowController->RunWindow(_dialogWindowId, _upgradesGroup, _caption, _pauseWhenDialogShows);
}

}
