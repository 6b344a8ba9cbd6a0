/*
 * Binds a room's content fields on top of those of its base, and lets the rooms list gather the
 * decoration validators beneath it.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"

#include "KorvaltCore.IdleArcade/LevelItems/Rooms/RoomAroundDecorValidator.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(Room);
CONTENT_TYPE(RoomsList);

void Room::Describe(Fields& fields) {
    UnitView::Describe(fields);
    fields("_insideSensor", _insideSensor);
    fields("_dataConfig", _dataConfig);
    fields("_saveAsLastVisitedRoom", _saveAsLastVisitedRoom);
}

const std::vector<Ref<RoomAroundDecorValidator>>& RoomsList::aroundDecorValidators() {
    // The search runs on the first call only; validators added to the hierarchy afterwards are not
    // picked up.
    if (!_aroundDecorValidatorsCached) {
        _aroundDecorValidatorsCached = ToRefs(GetComponentsInChildren<RoomAroundDecorValidator>(true));
    }
    return *_aroundDecorValidatorsCached;
}

}
