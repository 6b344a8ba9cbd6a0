/*
 * Removes candidate items whose room differs from the main character's, comparing the participant
 * components on both. Items without a participant pass, and if the character has none, Construct
 * logs an error and nothing is filtered.
 */
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/MainCharacterInteractionValidateController.h"

#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractItem.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/RoomParticipants.h"

namespace KorvaltCore::IdleArcade {

void MainCharacterInteractionValidateController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(mainCharacter);
}

void MainCharacterInteractionValidateController::Construct() {
    _participant = mainCharacter->GetComponent<RoomParticipant>();
    if (!_participant) {
        Log::Error("Main Character's RoomParticipant can't be null.");
    }
}

void MainCharacterInteractionValidateController::ValidateItems(std::vector<Ref<InteractItem>>& items) {
    // Rooms are read anew at each call, so the check follows the character from room to room.
    std::erase_if(items, [this](const InteractItem* item) {
        const auto* participant = item->GetComponent<RoomParticipant>();
        return _participant && participant && participant->room != _participant->room;
    });
}

}
