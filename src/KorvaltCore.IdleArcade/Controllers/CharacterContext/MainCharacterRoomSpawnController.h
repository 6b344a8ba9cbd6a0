#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/SaveProperties/SaveProperty.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "Scene/Component.h"

namespace KorvaltCore::IdleArcade {

class MainCharacterView;
class Room;
class RoomsList;

/// Marks where the player starts in a room.
class MainCharacterRoomSpawnSpot final : public Component {};

/// Starts the player in the room they were last in.
class MainCharacterRoomSpawnController final : public Implements<ControllerInternal, IInitializable> {
public:
    void Inject(Injector& inject) override;
    void Initialize() override;

    static constexpr int ExecutionOrder = 10000;

    /// Does nothing if the room has no active spawn spot.
    void SetToRoom(Room* room);

private:
    /// As the room to start in next time, if it is one to come back to and is open.
    void Remember(const Room* room);

    Ref<MainCharacterView> mainCharacter;
    Ref<RoomsList> rooms;

    TheSaveProperty<std::string> _lastSpawnSpot{"MainCharacterRoomSpawnSpot", {}};
};

}
