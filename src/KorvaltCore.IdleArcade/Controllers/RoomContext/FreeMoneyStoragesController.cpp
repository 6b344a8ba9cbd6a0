/*
 * Gives each money storage of a room its own save key, then restores them with a short stagger the
 * first time the room is activated.
 */
#include "KorvaltCore.IdleArcade/Controllers/RoomContext/FreeMoneyStoragesController.h"

#include "KorvaltCore.IdleArcade/LevelItems/Money/MoneyStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"

namespace KorvaltCore::IdleArcade {

namespace {

constexpr float RestoreStagger = 0.15f;

}

void FreeMoneyStoragesController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(room);
    inject(moneyStoragesList);
}

void FreeMoneyStoragesController::Construct() {
    // A room named "Hall" gets the keys "Hall0", "Hall1" and so on. Reordering the list or
    // renaming the room would tie saved money to other keys.
    for (int i = 0; i < moneyStoragesList->Count(); ++i) {
        (*moneyStoragesList)[i]->SetSaveKey(room->name() + std::to_string(i));
    }
    room->onActivate.Once(this, [this] { StartRoutine(Restore()); });
}

Routine FreeMoneyStoragesController::Restore() {
    for (const Ref<MoneyStorage>& storage : *moneyStoragesList) {
        storage->Restore();
        co_await RealSeconds(RestoreStagger);
    }
}

}
