#pragma once

#include "Core/Routine.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

class MoneyStoragesList;
class Room;

/// Names a room's free money piles, and builds them one after another when the room opens.
class FreeMoneyStoragesController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

private:
    Routine Restore();

    Ref<Room> room;
    Ref<MoneyStoragesList> moneyStoragesList;
};

}
