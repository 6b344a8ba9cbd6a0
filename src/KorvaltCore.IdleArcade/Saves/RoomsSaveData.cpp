/*
 * Rooms are held as a plain list of ids, searched from the front and kept free of duplicates by
 * the setter.
 */
#include "KorvaltCore.IdleArcade/Saves/RoomsSaveData.h"

#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/Misc/PaySectionState.h"

namespace KorvaltCore::IdleArcade {

bool RoomsRecord::IsRoomActive(std::string_view id) const {
    return std::ranges::find(_active, id) != _active.end();
}

void RoomsRecord::SetRoomActive(std::string_view id) {
    // Marking a room twice neither stores it again nor dispatches a second change.
    if (!IsRoomActive(id)) {
        _active.emplace_back(id);
        DispatchChange();
    }
}

bool RoomsSaveData::CountsAsActive(const RoomDataConfig* room) {
    return room->stateAtStart == PaySectionState::Payed || value()->IsRoomActive(room->id);
}

}
