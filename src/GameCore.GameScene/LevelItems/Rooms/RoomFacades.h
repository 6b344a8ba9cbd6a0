#pragma once

#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionUnitView.h"

namespace GameCore::GameScene {

/// On a room's object: what the store looks up of the room.
class GCRoomFacade final : public Component {
public:
    /// Among the room's children, inactive ones included.
    ExhibitionUnitViews* exhibitions() const;

private:
    mutable Ref<ExhibitionUnitViews> _exhibitionsCached;
};

/// Above the rooms that a row of storages serves. A sector that holds only its rows, and no room, stands for the rooms
/// that its rows are for, wherever those stand in its scene.
class RoomsSector final : public Component {
public:
    /// Among its children, inactive ones included; failing those, the rooms of its scene that its rows serve.
    const std::vector<Ref<Room>>& rooms() const;

private:
    mutable std::optional<std::vector<Ref<Room>>> _roomsCached;
};

}
