/*
 * Registers the living room's row in the facade model during injection, which the other rows don't
 * do.
 */
#include "GameCore.GameScene/Controllers/RoomContext/CrateProductStoragesOpeningController.h"

namespace GameCore::GameScene {

void LivingRoomCrateProductStoragesOpeningController::Inject(Injector& inject) {
    CrateProductStoragesOpeningController::Inject(inject);
    Ref<GCFacadeModel> facade;
    inject(facade);
    AssignToFacade(facade);
}

}
