/*
 * Runs the sale of a room from its entrance, where the state of the spot decides whether it is
 * visible and whether the door is locked. Init() restores earlier progress and has to come first,
 * since isRoomActive() reads the save data it keeps. SetOpen() leads through SetOpenInternal() to
 * Unlock(), with camera waits in between when animated. Paying then goes through the gradual
 * paying controller, and the sum paid so far is saved along the way until OnPayed() closes the
 * sale.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/RoomOpeningSpot.h"

#include "KorvaltCore.Game/Tiny/Movements.h"
#include "KorvaltCore.IdleArcade/Controllers/RoomContext/RoomSensorController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/GraduallyPayingController.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/LevelItems/HintPointers.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySpot.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/HingedDoor.h"
#include "KorvaltCore.IdleArcade/Misc/PaySectionState.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "KorvaltCore.IdleArcade/Saves/RoomsSaveData.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(RoomOpeningSpotInteractItem);
CONTENT_TYPE(ByConditionRoomOpeningSpot);

namespace {

constexpr const char* ConfettiVfxId = "ConfettiSCVFX";
constexpr float AfterMainCameraSeconds = 1.1f;
constexpr float ShowSeconds = 3;
constexpr Vector3 PointerOffset{0, 2, 0};

}

void RoomOpeningSpot::Describe(Fields& fields) {
    PaySectionWithPaySpot::Describe(fields);
    fields("_buyPrice", _buyPrice);
    fields("_queueOrder", _queueOrder);
    fields("_door", _door);
    fields("_whenLockedContainer", _whenLockedContainer);
    fields("_roomConfig", _roomConfig);
    fields("_virtualCamera", _virtualCamera);
}

void RoomOpeningSpot::Inject(Injector& inject) {
    PaySectionWithPaySpot::Inject(inject);
    inject(virtualCameraController);
    inject(vfxStack);
    inject.Optional(hapticService);
    inject(graduallyPayingController);
}

void ByConditionRoomOpeningSpot::Inject(Injector& inject) {
    RoomOpeningSpot::Inject(inject);
    inject(conditionProvider);
}

// A room that is already active goes straight to Payed, with no payment property or instalment
// handler. Otherwise the saved sum is put back, so that a part payment carries on where it
// stopped.
void RoomOpeningSpot::Init(RoomsSaveData* saveData) {
    _saveData = saveData;
    if (isRoomActive()) {
        SetState(PaySectionState::Payed);
        return;
    }
    _payedToOpen.emplace("PayedToOpen" + _roomConfig->id, 0);
    SetPayed(_payedToOpen->value());
    onInstalment.On(this, &RoomOpeningSpot::SavePayed, /*single*/ true);
}

bool RoomOpeningSpot::isRoomActive() const {
    return _saveData->value()->IsRoomActive(_roomConfig->id);
}

void RoomOpeningSpot::SetOpen(bool animate) {
    if (!animate || virtualCameraController->isMainActive()) {
        SetOpenInternal(animate);
        return;
    }
    // Opening waits until the main camera is active and a further 1.1 seconds have passed, so the
    // spot's own camera shot does not cut into another one.
    virtualCameraController->onMainCameraActive.Once(this, [this] {
        Tween::DelayedCall(AfterMainCameraSeconds, {this, [this] { SetOpenInternal(true); }}).Id(this);
    });
}

void RoomOpeningSpot::SetOpenInternal(bool animate) {
    // Checked here and again in Unlock(), because either can run after a delay in which the state
    // has moved on to Payed; unlocking then would put a sold room back on sale.
    if (state() == PaySectionState::Payed) {
        return;
    }
    if (!_pointer) {
        _pointer = Instantiate(IdleArcadeSettings::def()->downPointer, transform());
    }
    _pointer->Hide();
    FollowTarget& follow = *_pointer->follow();
    follow.target = transform();
    follow.offset = PointerOffset;
    follow.Validate();

    if (!animate || !_virtualCamera) { // without a camera of its own there is no switch to wait for
        Unlock(animate);
        return;
    }
    // Subscribed before the switch is requested, so that its completion cannot be missed.
    virtualCameraController->onCameraSwitchComplete.Once(this, [this] { Unlock(true); });
    virtualCameraController->SetActive(_virtualCamera, ShowSeconds, 0);
}

void RoomOpeningSpot::Unlock(bool celebrate) {
    if (state() == PaySectionState::Payed) {
        return;
    }
    SetState(PaySectionState::Unlocked);
    if (celebrate) {
        vfxStack->Spawn(ConfettiVfxId, transform()->position());
        if (hapticService) {
            hapticService->Success();
        }
    }
    // Relies on SetOpenInternal() having created the pointer.
    _pointer->Show();
}

void RoomOpeningSpot::StartPaying() {
    graduallyPayingController->Run(this);
}

void RoomOpeningSpot::StopPaying() {
    graduallyPayingController->Stop();
    SavePayed();
}

void RoomOpeningSpot::SavePayed() {
    // The property exists only if the room was not active at Init().
    if (_payedToOpen) {
        _payedToOpen->SetValue(payed());
    }
}

void RoomOpeningSpot::ValidateStateInternal() {
    PaySectionWithPaySpot::ValidateStateInternal();
    const bool isPayed = state() == PaySectionState::Payed;
    // Payed is the one state in which the spot disappears and the door is unlocked.
    sceneObject()->SetActive(!isPayed);
    if (_whenLockedContainer) {
        _whenLockedContainer->SetActive(paySpot()->locked());
    }
    if (_door) {
        _door->SetLocked(!isPayed);
    }
}

void RoomOpeningSpot::NoMoneyInternal() {
    PaySectionWithPaySpot::NoMoneyInternal();
    SavePayed();
}

void RoomOpeningSpot::OnPayed() {
    PaySectionWithPaySpot::OnPayed();
    SavePayed();
    SetState(PaySectionState::Payed);
    vfxStack->Spawn(ConfettiVfxId, transform()->position());
}

bool RoomOpeningSpotInteractItem::CanInteract(InteractorCharacterModel* interactorModel) {
    return Ref(_spotCached.value())->state() == PaySectionState::Unlocked && interactorModel->isMainCharacter();
}

void ByConditionRoomOpeningSpot::Init(RoomsSaveData* saveData) {
    RoomOpeningSpot::Init(saveData);
    if (!isStillForSale()) {
        return;
    }
    if (conditionProvider->IsConditionMet()) {
        SetState(PaySectionState::Unlocked);
    } else {
        SetState(PaySectionState::Locked);
        // Only a spot that starts out locked listens for the condition to change.
        conditionProvider->onChange.On(this, &ByConditionRoomOpeningSpot::OnChange);
    }
    Validate(false);
}

void ByConditionRoomOpeningSpot::ValidateInternal(bool animate) {
    // An unmet condition changes nothing: a spot that has been unlocked is not locked again here.
    if (conditionProvider->IsConditionMet()) {
        SetOpen(animate);
    }
}

}
