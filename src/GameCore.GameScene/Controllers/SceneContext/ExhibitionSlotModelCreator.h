#pragma once

#include "GameCore.GameScene/Models/CollectionsModel.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"

namespace GameCore::GameScene {

/// Gives every slot view its one model, and lists it in the scene's collection.
class ExhibitionSlotModelCreator final : public CoreController {
public:
    void Inject(Injector& inject) override;

    /// The view's model, made and listed on the first request.
    ExhibitionSlotModelPtr GetModel(ExhibitionSlotUnitView* view);

private:
    Ref<CollectionsModel> collections;
    Ref<RoomsList> rooms;
};

}
