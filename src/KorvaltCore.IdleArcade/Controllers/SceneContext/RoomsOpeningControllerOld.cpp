/*
 * Brings the rooms in line with the save data at start, then opens more as their spots are paid.
 * Initialize shows the open rooms, prices and orders the spots, hooks up each spot, and last makes
 * the furthest active room the level's stage. From then on a spot's payment leads to
 * SetRoomActive, which saves the room, shows it and reports the stage as reached.
 */
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/RoomsOpeningControllerOld.h"

#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/RoomAroundDecorValidator.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/RoomOpeningSpot.h"
#include "KorvaltCore.IdleArcade/Misc/PaySectionState.h"
#include "KorvaltCore.IdleArcade/Saves/RoomsSaveData.h"

namespace KorvaltCore::IdleArcade {

void RoomsOpeningControllerOld::Initialize() {
    Validate();
    PriceSpotsAndOrderRooms();
    for (RoomOpeningSpot* spot : roomOpeningSpots) {
        InitSpot(spot);
    }

    // The rooms are in opening order by now, so searching from the back finds the active room that
    // opens last.
    const auto& list = rooms->list();
    const auto last = std::find_if(list.rbegin(), list.rend(), [](const Room* room) { return room->isActive; });
    if (last == list.rend()) {
        throw std::logic_error("At least one room must be active from the start.");
    }
    if (!IsCurrentStage(*last)) {
        level->SetStage(*last);
    }
}

void RoomsOpeningControllerOld::PriceSpotsAndOrderRooms() {
    // The spots are sorted first because their positions serve twice below: as the formula's
    // argument and as the rooms' sort key.
    std::ranges::stable_sort(roomOpeningSpots, {}, &RoomOpeningSpot::queueOrder);
    for (int i = 0; i < std::ssize(roomOpeningSpots); ++i) {
        RoomOpeningSpot& spot = *roomOpeningSpots[i];
        // A spot's own price wins over the formula. The formula counts from 1, so the third spot
        // in the queue gets its value at 3.
        spot.SetPrice(spot.buyPrice() == RoomOpeningSpot::UseFormula
                          ? Ref(rooms->priceConfig())->valueConfig.CalculateToInt(i + 1)
                          : spot.buyPrice());
    }
    // Rooms without a spot get -1 and come before all others, keeping their order among
    // themselves. With spots for A and B in that order and none for C, the rooms end up as C, A,
    // B.
    std::ranges::stable_sort(rooms->list(), {}, [this](const Room* room) {
        const auto spot = std::ranges::find(roomOpeningSpots, room->dataConfig(), &RoomOpeningSpot::roomConfig);
        return spot == roomOpeningSpots.end() ? -1 : spot - roomOpeningSpots.begin();
    });
}

void RoomsOpeningControllerOld::InitSpot(RoomOpeningSpot* spot) {
    spot->Init(roomsSaveData);
    // A spot with nothing left to pay will not wait for a payment, so its room is saved as active
    // here and all rooms are validated again.
    if (spot->leftToPay() == 0) {
        spot->SetState(PaySectionState::Payed);
        roomsSaveData->value()->SetRoomActive(spot->roomConfig()->id);
        Validate();
    } else if (!spot->isRoomActive()) {
        spot->onPayed.Once(this, [this, spot] { SetRoomActive(spot->roomConfig()); });
    }
}

void RoomsOpeningControllerOld::Validate() {
    for (Room* room : *rooms) {
        const bool isOpen = roomsSaveData->CountsAsActive(room->dataConfig());
        room->sceneObject()->SetActive(isOpen);
        if (isOpen) {
            room->Activate();
        }
    }
    ValidateDecor(false);
}

// The room is saved before the decor is validated, because the decor reads the same save data.
// Here the decor may animate, unlike in Validate.
void RoomsOpeningControllerOld::SetRoomActive(const RoomDataConfig* config) {
    roomsSaveData->value()->SetRoomActive(config->id);
    const auto found = std::ranges::find(rooms->list(), config->id, &Room::id);
    const Ref<Room> room = found == rooms->end() ? nullptr : *found;
    room->sceneObject()->SetActive(true);
    room->Activate();
    ValidateDecor(true);
    if (!IsCurrentStage(room)) {
        level->ReachedStage(room);
    }
}

void RoomsOpeningControllerOld::ValidateDecor(bool animate) {
    for (const auto& decor : rooms->aroundDecorValidators()) {
        decor->Validate(roomsSaveData, animate);
    }
}

// False while the level has no stage yet, so the first one is always set.
bool RoomsOpeningControllerOld::IsCurrentStage(const Room* room) const {
    return level->currentStage() && level->currentStage()->id() == room->id();
}

void RoomsOpeningControllerOld::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(roomsSaveData);
    inject(rooms);
    inject(roomOpeningSpots);
    inject(upgradesController);
}

}
