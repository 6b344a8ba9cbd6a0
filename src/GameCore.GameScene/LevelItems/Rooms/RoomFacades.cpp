#include "GameCore.GameScene/LevelItems/Rooms/RoomFacades.h"

#include "GameCore.GameScene/LevelItems/Storages/GCProductStorageUnitViews.h"
#include "Scene/Scene.h"

namespace GameCore::GameScene {

CONTENT_TYPE(GCRoomFacade);
CONTENT_TYPE(RoomsSector);

ExhibitionUnitViews* GCRoomFacade::exhibitions() const {
    if (!_exhibitionsCached) {
        _exhibitionsCached = GetComponentInChildren<ExhibitionUnitViews>(true);
    }
    return _exhibitionsCached;
}

const std::vector<Ref<Room>>& RoomsSector::rooms() const {
    if (_roomsCached) {
        return *_roomsCached;
    }
    _roomsCached = ToRefs(GetComponentsInChildren<Room>(true));
    if (_roomsCached->empty()) {
        std::vector<std::string> served;
        for (const GCProductStorageUnitViews* row : GetComponentsInChildren<GCProductStorageUnitViews>(true)) {
            if (const RoomDataConfig* room = row->roomAffiliation()) {
                served.push_back(room->id);
            }
        }
        for (Room* room : Scenes::Get().FindComponents<Room>(/*includeInactive*/ true)) {
            if (room->sceneObject()->scene() == sceneObject()->scene() &&
                std::ranges::find(served, room->id()) != served.end()) {
                _roomsCached->emplace_back(room);
            }
        }
    }
    return *_roomsCached;
}

}
