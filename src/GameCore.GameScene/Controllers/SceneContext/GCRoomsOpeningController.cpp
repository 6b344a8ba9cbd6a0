/*
 * Ties the opening of rooms to the progress of the exhibitions and to the level's current stage. A
 * room after the first can unlock only when enough slots are open in the room before it, so
 * `Start` subscribes to the tiers' pay animations and validates the rooms again after each one.
 * `Start` also brings the level's stage in line with the last active room, and from then on
 * `OnPayed` moves it to each newly paid room. `Construct` only registers `Start`, which runs at
 * its place in the initialization order.
 */
#include "GameCore.GameScene/Controllers/SceneContext/GCRoomsOpeningController.h"

#include "GameCore.GameScene/Controllers/StageContext/ExhibitionSlotsOpeningController.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionUnitView.h"
#include "GameCore.GameScene/LevelItems/Rooms/RoomFacades.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySpot.h"

namespace GameCore::GameScene {

void GCRoomsOpeningController::Inject(Injector& inject) {
    SequentialOpeningUnitsController::Inject(inject);
    inject(initializeInOrderController);
    // Optional, since `OnUnlockAnimate` can finish an unlock without it.
    inject.Optional(actionAttentionAnimationController);
}

void GCRoomsOpeningController::Construct() {
    SequentialOpeningUnitsController::Construct();
    initializeInOrderController->Add({this, &GCRoomsOpeningController::Start}, StartOrder);
}

// A room without a facade or exhibitions counts as 0. For each exhibition only the first tier
// shown in the hierarchy is counted, and the `break` keeps a second tier from adding to the same
// exhibition.
int GCRoomsOpeningController::CountOpenedShownSlots(const Room& room) {
    const auto* facade = room.GetComponent<GCRoomFacade>();
    if (!facade || !facade->exhibitions()) {
        return 0;
    }
    int opened = 0;
    for (const ExhibitionUnitView* exhibition : *facade->exhibitions()) {
        for (const ExhibitionStage* stage : *exhibition->stages()) {
            if (stage->sceneObject()->activeInHierarchy()) {
                opened += static_cast<int>(
                    std::ranges::count_if(stage->slots(), [](const auto& slot) { return slot->isActive; }));
                break;
            }
        }
    }
    return opened;
}

bool GCRoomsOpeningController::IsUnitUnlockedAdditionalCheck(Room* room) {
    const int index = units->IndexOf(room);
    // The first room has no predecessor and passes at once; the test also keeps `index - 1` in
    // range for a room that is not in the list. The room at index 2 depends on the slots of the
    // room at index 1.
    return index <= 0 || CountOpenedShownSlots(*(*units)[index - 1]) >= SlotsToUnlockNext;
}

void GCRoomsOpeningController::OnPayed(PaySection* section) {
    SequentialOpeningUnitsController::OnPayed(section);
    // The paid room itself: it may turn active only as its appear animation starts, after this call.
    const auto* unitSection = dynamic_cast<UnitPaySection*>(section);
    // Stays null for a section that does not belong to a room, and the level's stage is then left
    // alone.
    Room* paid = unitSection ? dynamic_cast<Room*>(unitSection->unitView()) : nullptr;
    const ILevelStage* stage = level->currentStage();
    // Stages are compared by id, so a room that is already the current stage is not reported as
    // reached again.
    if (paid && (!stage || stage->id() != paid->id())) {
        level->ReachedStage(paid);
    }
}

void GCRoomsOpeningController::OnUnlockAnimate(Room* room, Callback<> completeCallback) {
    const PaySpot* spot = room->paySection()->paySpot();
    // The callback has to run on this path too, or the unlock would never complete; with nothing
    // to present it runs at once.
    if (!actionAttentionAnimationController || !spot) {
        completeCallback();
        return;
    }
    // The callback goes in as `onStart`, not `onComplete`, so the unlock is not tied to the end of
    // the presentation.
    actionAttentionAnimationController->AnimateConfettiAndPulse(spot->transform(), UnlockCameraDistance, {},
                                                                std::move(completeCallback), {}, UnlockStartDelay);
}

void GCRoomsOpeningController::Start() {
    // Comes before `LastActiveRoom`, so that the stage is chosen from the rooms' state after
    // validation.
    Validate(false);
    Room* last = LastActiveRoom();
    const ILevelStage* stage = level->currentStage();
    if (last && (!stage || stage->id() != last->id())) {
        level->SetStage(last);
    }
    // Each slot that opens may make the next room unlockable.
    for (const Room* room : *units) {
        const auto* facade = room->GetComponent<GCRoomFacade>();
        if (!facade || !facade->exhibitions()) {
            continue;
        }
        for (const ExhibitionUnitView* exhibition : *facade->exhibitions()) {
            for (const ExhibitionStage* tier : *exhibition->stages()) {
                // One subscription a tier, through the controller of its first slot; hidden tiers
                // are included, while tiers with no slots or no controller are passed over.
                if (!tier->slots().empty() && tier->slots().front()->openingController) {
                    tier->slots().front()->openingController->onPayAnimationComplete.On(this,
                                                                                        [this] { Validate(true); });
                }
            }
        }
    }
}

// The last active room in list order, not the one opened most recently: with rooms 0, 1 and 3
// active it is room 3. Null when none is active, and `Start` then leaves the stage as it is.
Room* GCRoomsOpeningController::LastActiveRoom() const {
    Room* last = nullptr;
    for (Room* room : *units) {
        if (room->isActive) {
            last = room;
        }
    }
    return last;
}

}
