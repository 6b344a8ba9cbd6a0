/*
 * Looks up a room's exhibitions and a sector's rooms on first use and keeps the result for later
 * calls.
 */
#include "GameCore.GameScene/LevelItems/Rooms/RoomFacades.h"

namespace GameCore::GameScene {

CONTENT_TYPE(GCRoomFacade);
CONTENT_TYPE(RoomsSector);

ExhibitionUnitViews* GCRoomFacade::exhibitions() const {
    if (!_exhibitionsCached) {
        _exhibitionsCached = GetComponentInChildren<ExhibitionUnitViews>(true);
    }
    return _exhibitionsCached;
}

// An empty list is remembered as well, so the children are searched just once.
const std::vector<Ref<Room>>& RoomsSector::rooms() const {
    if (!_roomsCached) {
        _roomsCached = ToRefs(GetComponentsInChildren<Room>(true));
    }
    return *_roomsCached;
}

}
