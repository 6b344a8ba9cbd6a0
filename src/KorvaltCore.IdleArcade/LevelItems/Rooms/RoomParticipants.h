#pragma once

#include "KorvaltCore.IdleArcade/Module.h"
#include "Scene/Component.h"

namespace KorvaltCore::IdleArcade {

class Room;

/// Knows which room its object is in.
class RoomParticipant : public Component {
public:
    /// Signals if that is a change; writing `room` does not.
    void SetRoom(Room* value);

    Ref<Room> room;
    TheSignal<Room*> onChange;
};

/// Belongs to the room whose container injects it.
class InjectInRoomParticipant final : public RoomParticipant, public Injectable {
public:
    void Inject(Injector& inject) override;
    void Construct() override { SetRoom(_containerRoom); }

private:
    Ref<Room> _containerRoom;
};

/// Moves from room to room as the rooms' sensors say.
class TriggerOnRoomParticipant final : public RoomParticipant {
public:
    /// Leaves that room, unless it has entered another since.
    void ResetRoom(const Room* value);
};

}
