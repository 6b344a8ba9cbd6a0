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

/// Above a group of rooms and the storages that stock them.
class RoomsSector final : public Component {
public:
    /// Among its children, inactive ones included.
    const std::vector<Ref<Room>>& rooms() const;

private:
    mutable std::optional<std::vector<Ref<Room>>> _roomsCached;
};

}
