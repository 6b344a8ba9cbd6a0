/*
 * Remembers the last room worth returning to and puts the player there at the start. Entering a
 * room, or activating the one the player stands in, saves its id if the room allows that and is
 * active. Initialize subscribes to both events, then looks up the saved id and places the player
 * on that room's spawn spot.
 */
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/MainCharacterRoomSpawnController.h"

#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/RoomParticipants.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(MainCharacterRoomSpawnSpot);

void MainCharacterRoomSpawnController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(mainCharacter);
    inject(rooms);
}

void MainCharacterRoomSpawnController::Initialize() {
    hub->Get<IASgnl::MainCharacterSignals::ChangeRoom>().On(this, &MainCharacterRoomSpawnController::Remember);
    // A room bought while the player stands in it, at a pay spot inside its doorway, counts as entered.
    for (Room* room : *rooms) {
        room->onActivate.On(this, [this, room = Ref(room)] {
            const auto* participant = mainCharacter->GetComponent<TriggerOnRoomParticipant>();
            if (participant && participant->room == room) {
                Remember(room);
            }
        });
    }

    // While no id is saved, the first room listed is taken, active or not. A saved room that is
    // missing or inactive matches nothing, and the player stays put.
    const std::string& savedId = _lastSpawnSpot.value();
    const auto start = std::ranges::find_if(
        rooms->list(), [&](const Room* room) { return savedId.empty() || (room->id() == savedId && room->isActive); });
    if (start != rooms->end()) {
        SetToRoom(*start);
    }
}

void MainCharacterRoomSpawnController::Remember(const Room* room) {
    if (room->saveAsLastVisitedRoom() && room->isActive) {
        _lastSpawnSpot.SetValue(room->id());
    }
}

void MainCharacterRoomSpawnController::SetToRoom(Room* room) {
    if (const auto* spot = room->GetComponentInChildren<MainCharacterRoomSpawnSpot>()) {
        Ref(mainCharacter->GetComponent<TriggerOnRoomParticipant>())->SetRoom(room);
        mainCharacter->transform()->SetPosition(spot->transform()->position());
    }
}

}
