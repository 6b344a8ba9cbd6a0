/*
 * Ties the player's hand and shoulder capacities to an upgrade model, so that a bought level
 * changes them without another call. `Initialize` looks the model up, and `ApplyCapacity` then
 * installs a getter on each capacity that is switched on. One setter applies at once, the other
 * only when the player's room is the one its own object belongs to. Both run the base `Initialize`
 * first, since `ApplyCapacity` reads the model found there.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Characters/CapacitySetters.h"

#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"

namespace KorvaltCore::IdleArcade {

void MainCharacterCapacitySetter::Initialize() {
    _carryModel = upgradesController->GetModel(_carryUpgradeConfig);
}

void MainCharacterCapacitySetter::ApplyCapacity() {
    const Ref player = interactorCharactersCollection->mainCharacterView();
    // Holds the model, not today's number, so each call reads the value of that moment.
    const auto capacity = [model = _carryModel] { return model->valueInt(); };
    if (_applyHandsCapacity) {
        Ref(player->handsCapacity())->SetValueGetter(_carryModel, capacity);
    }
    if (_applyShoulderCapacity) {
        Ref(player->shoulderCapacity())->SetValueGetter(_carryModel, capacity);
    }
}

void MainCharacterAutoCapacitySetter::Initialize() {
    MainCharacterCapacitySetter::Initialize();
    ApplyCapacity();
}

void MainCharacterRoomDependCapacitySetter::Initialize() {
    MainCharacterCapacitySetter::Initialize();
    const Ref player =
        Ref(interactorCharactersCollection->mainCharacterView())->GetComponent<TriggerOnRoomParticipant>();
    player->onChange.On(this, &MainCharacterRoomDependCapacitySetter::ValidateRoom);
    // Covers the room the player is already in, with no wait for a change.
    ValidateRoom(player->room);
}

void MainCharacterRoomDependCapacitySetter::ValidateRoom(const Room* room) {
    // Other rooms are ignored, and leaving the room takes nothing back: the getters stay
    // installed.
    if (Ref(_participantCached.value())->room == room) {
        ApplyCapacity();
    }
}
CONTENT_TYPE(MainCharacterAutoCapacitySetter);
CONTENT_TYPE(MainCharacterRoomDependCapacitySetter);

void MainCharacterCapacitySetter::Describe(Fields& fields) {
    fields("_carryUpgradeConfig", _carryUpgradeConfig);
    fields("_applyHandsCapacity", _applyHandsCapacity);
    fields("_applyShoulderCapacity", _applyShoulderCapacity);
}

void MainCharacterCapacitySetter::Inject(Injector& inject) {
    inject(interactorCharactersCollection);
    inject(initializableManager);
    inject(upgradesController);
}

}
