/*
 * Keeps track of the room an object is in and signals when it changes.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/RoomParticipants.h"

#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(InjectInRoomParticipant);
CONTENT_TYPE(TriggerOnRoomParticipant);

void RoomParticipant::SetRoom(Room* value) {
    if (room != value) {
        room = value;
        onChange.Dispatch(value);
    }
}

void InjectInRoomParticipant::Inject(Injector& inject) {
    inject(_containerRoom);
}

void TriggerOnRoomParticipant::ResetRoom(const Room* value) {
    // With overlapping sensors, B may be entered before A is left; room is then B, and leaving A
    // changes nothing.
    if (room == value) {
        SetRoom(nullptr);
    }
}

}
