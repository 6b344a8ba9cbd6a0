/*
 * Brings out the upgrades spot and makes it beckon, two jobs that run on separate triggers.
 * Construct takes the slots of the first tier of the first exhibition in the first room, and the
 * base class's reveal logic asks IsEnoughOpen about them. The beckoning follows the two upgrade
 * availability signals instead and doesn't look at the slots.
 */
#include "GameCore.GameScene/Controllers/SceneContext/MainCharacterUpgradesAvailableController.h"

#include "GameCore.GameScene/Controllers/StageContext/ExhibitionSlotsOpeningController.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"
#include "GameCore.GameScene/LevelItems/Rooms/RoomFacades.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractSpot.h"

namespace GameCore::GameScene {

void MainCharacterUpgradesAvailableController::Inject(Injector& inject) {
    UpgradeSpotRevealController::Inject(inject);
    inject(upgradesInteractItem);
    inject(rooms);
    inject(upgradesAvailabilityWatchController);
}

void MainCharacterUpgradesAvailableController::Construct() {
    // Each link from room to tier is tested before use. If one is missing, _slots stays empty, its
    // count stays 0, and IsEnoughOpen can't become true.
    const GCRoomFacade* room = rooms->Count() > 0 ? (*rooms)[0]->GetComponent<GCRoomFacade>() : nullptr;
    const ExhibitionUnitViews* exhibitions = room ? room->exhibitions() : nullptr;
    if (exhibitions && exhibitions->Count() > 0 && (*exhibitions)[0]->stages()->Count() > 0) {
        _slots = (*(*exhibitions)[0]->stages())[0]->slots();
    } else {
        Log::Error("The first room has no exhibition tier to watch for the upgrades spot.");
    }
    StartInOrder();
    hub->Get<KCSgnl::UpgradesSignals::UpgradeIsAvailable>().On(
        this, &MainCharacterUpgradesAvailableController::ValidateAttract);
    hub->Get<KCSgnl::UpgradesSignals::UpgradeIsNotAvailable>().On(
        this, &MainCharacterUpgradesAvailableController::ValidateAttract);
    // Sets the beckoning for the state at start, without waiting for a signal.
    ValidateAttract();
}

void MainCharacterUpgradesAvailableController::ValidateAttract() {
    InteractSpot* attract = upgradesInteractItem->attractSpot;
    if (!attract) {
        return;
    }
    if (upgradesAvailabilityWatchController->IsAnyItemCanBeUpdated(upgradesInteractItem->upgradesGroup())) {
        attract->PlayAttract();
    } else {
        attract->StopAttract();
    }
}

void MainCharacterUpgradesAvailableController::Start() {
    if (!_slots.empty()) {
        // Once the spot is out, later openings leave it be.
        ValidateOn(_slots.front()->openingController->onPayAnimationComplete);
    }
    Validate(false);
}

bool MainCharacterUpgradesAvailableController::IsEnoughOpen() const {
    // The comparison is strict: with SlotsToShow at 3, three open slots give false and the fourth
    // gives true.
    return std::ranges::count_if(_slots, [](const auto& slot) { return slot->isActive; }) > SlotsToShow;
}

}
