/*
 * Declares the link between paid spots, saved rooms and the level's stage. Initialize does the
 * whole setup, and SetRoomActive handles a single opening during play.
 */
#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Controllers/UpgradesController.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

class Room;
class RoomDataConfig;
class RoomOpeningSpot;
class RoomsList;
class RoomsSaveData;

/// Opens rooms through their room opening spots, for a scene whose installer binds it.
class RoomsOpeningControllerOld final : public Implements<ControllerInternal, IInitializable> {
public:
    void Inject(Injector& inject) override;
    void Initialize() override;

    // Can be repeated: it derives each room's visibility from the save data again, without
    // animating the decor.
    void Validate();
    void SetRoomActive(const RoomDataConfig* config);

private:
    // Must run before the spots are initialised, so that what is left to pay is worked out against
    // the final price.
    void PriceSpotsAndOrderRooms();
    void InitSpot(RoomOpeningSpot* spot);
    void ValidateDecor(bool animate);
    bool IsCurrentStage(const Room* room) const;

    Ref<RoomsSaveData> roomsSaveData;
    Ref<RoomsList> rooms;
    std::vector<Ref<RoomOpeningSpot>> roomOpeningSpots;
    Ref<UpgradesController> upgradesController;
};

}
