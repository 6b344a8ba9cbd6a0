/*
 * Turns the trigger events of a room's inside sensor into room changes on the participant that
 * entered or left, and announces the main character's entry to the scene.
 */
#include "KorvaltCore.IdleArcade/Controllers/RoomContext/RoomSensorController.h"

#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/RoomParticipants.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"

namespace KorvaltCore::IdleArcade {

void RoomSensorController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(room);
}

void RoomSensorController::Construct() {
    const Ref sensor = room->insideSensor();
    sensor->onTriggerEnter.Add(this, &RoomSensorController::OnEnter);
    sensor->onTriggerExit.Add(this, &RoomSensorController::OnExit);
}

void RoomSensorController::OnEnter(const Collider* other) {
    // Colliders without the participant component are ignored, so the main character needs it as
    // well for its signal to be sent.
    if (auto* participant = other->GetComponent<TriggerOnRoomParticipant>()) {
        // Set before the dispatch, so listeners find the participant already told of its new room.
        participant->SetRoom(room);
        if (other->GetComponent<MainCharacterView>()) {
            hub->Get<IASgnl::MainCharacterSignals::ChangeRoom>().Dispatch(room);
        }
    }
}

void RoomSensorController::OnExit(const Collider* other) {
    if (auto* participant = other->GetComponent<TriggerOnRoomParticipant>()) {
        // The room is passed along because the sensor of the next room may report an entry before
        // this one reports the exit.
        participant->ResetRoom(room);
    }
}

}
