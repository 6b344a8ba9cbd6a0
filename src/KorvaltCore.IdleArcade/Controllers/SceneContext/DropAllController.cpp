/*
 * Empties what the player carries, on a button click or a direct call to DropAll. Initialize takes
 * the visitor stacks and the product carriers from the player's model; their change signals lead
 * to ValidateButton, which shows the button while either holds something.
 */
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/DropAllController.h"

#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/ProductsCarriersController.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/VisitorsStackingController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "KorvaltCore.IdleArcade/UI/ButtonDropAll.h"

namespace KorvaltCore::IdleArcade {

void DropAllController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject.Optional(buttonDropAll); // a scene may offer drop-all triggers only
    inject(interactorCharactersCollection);
}

void DropAllController::Initialize() {
    const Ref<MainCharacterModel> player = interactorCharactersCollection->mainCharacterModel();
    if (!player) {
        return; // a scene with nobody to carry anything
    }
    _visitorsStackings = player->visitorsStackingsCollection;
    _carriersController = player->productsCarriersController;
    // Both collections are stored by now, so DropAll also works in a scene without the button.
    if (!buttonDropAll) {
        return;
    }
    _visitorsStackings->onChange.On(this, &DropAllController::ValidateButton);
    _carriersController->onChange.On(this, &DropAllController::ValidateButton);
    buttonDropAll->onClick.On(this, [this] {
        DropAll();
        buttonDropAll->SetInteractable(false);
        SetButtonShown(false);
    });
}

void DropAllController::DropAll() {
    // The two collections are set together, so this check covers both. They are null before
    // Initialize and in a scene without a player.
    if (!_carriersController) {
        return;
    }
    _visitorsStackings->DropAll();
    _carriersController->DropAll();
    // Sent after both collections have been told to drop, so that listeners react to the finished
    // request.
    hub->Get<IASgnl::Misc::DropAll>().Dispatch();
}

void DropAllController::ValidateButton() {
    const bool isCarrying = _visitorsStackings->visitorsCount() > 0 || _carriersController->CountAll() > 0;
    // While the button is not allowed it is hidden below, but its interactable state is left as it
    // was.
    if (allowedToShowButton) {
        buttonDropAll->SetInteractable(isCarrying);
    }
    SetButtonShown(allowedToShowButton && isCarrying);
}

void DropAllController::SetButtonShown(bool shown) {
    // Stores the new state and compares the old one, so Show and Hide run only on a change:
    // picking up a second item asks for true again and returns here. The flag starts as false, so
    // a first request to hide does nothing.
    if (std::exchange(_isButtonShown, shown) == shown) {
        return;
    }
    if (shown) {
        buttonDropAll->Show();
    } else {
        buttonDropAll->Hide();
    }
}

}
