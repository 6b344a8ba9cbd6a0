/*
 * Picks slots for visitors out of the scene's slot models and limits how many visitors come in. A
 * pick filters the models by the select conditions, draws one at random and records the claim in
 * `_busySlots`, which the same conditions consult, so a claimed slot drops out of later picks. The
 * claim is given back when the slot's `SetFill` signal reports it emptied. The visitor limit grows
 * with the open rooms at first, then with the payed slots up to a share of the cashier desk's
 * places.
 */
#include "GameCore.GameScene/Controllers/SceneContext/ExhibitionSlotSelectController.h"

#include "Core/Time.h"
#include "GameCore.GameScene/LevelItems/CashierDesk/CashierDeskView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"
#include "GameCore.GameScene/Misc/GCSgnl.h"
#include "GameCore.GameScene/Models/CollectionsModel.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"
#include "KorvaltCore.Plugins/Extensions/ArrayExtensions.h"
#include "KorvaltCore.Plugins/Extensions/NumberExtensions.h"
#include "Scene/SceneObject.h"

namespace GameCore::GameScene {

namespace {

constexpr float CashierDeskShare = 0.8f; // of the desk's places that visitors may fill
constexpr int FewPayedSlots = 3;
constexpr float EarlyHoldSeconds = 1;
constexpr int MaxHoldSeconds = 5;
constexpr float PayedSlotsPerRoomForFewVisitors = 2;
constexpr float VisitorsPerRoom = 1.25f;
constexpr float VisitorsPerPayedSlot = 0.75f;

bool IsPayed(const ExhibitionSlotUnitView* slot) {
    const UnitPaySection* paySection = slot->paySection();
    return paySection && paySection->state() == PaySectionState::Payed;
}

int RoundHalfToEven(float value) {
    return NumberExtensions::RoundToNearestInt(value, 1);
}

}

void ExhibitionSlotSelectController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(collections);
    inject(rooms);
    inject(cashierDeskView);
}

void ExhibitionSlotSelectController::Construct() {
    hub->Get<GCSgnl::ExhibitionSlotSignals::SetFill>().On(this, &ExhibitionSlotSelectController::OnSlotSetFill);
    // The desk's places are counted once, here; with 10 of them the limit is 8.
    const auto deskPoints = static_cast<float>(cashierDeskView->waitPoints()->GetPoints().size());
    _maxPointAtCashierDesk = RoundHalfToEven(deskPoints * CashierDeskShare);
}

void ExhibitionSlotSelectController::OnSlotSetFill(ExhibitionSlotUnitModel* slot, bool filled) {
    // Only emptying gives a claim back; a refill leaves the claims as they are.
    if (!filled) {
        UnmarkAsBusySlot(slot);
    }
}

bool ExhibitionSlotSelectController::IsSlotMeetsSelectConditions(const ExhibitionSlotUnitModel* slot) const {
    // The view is tested first because the tests after it, and `GetSlotHoldTime` below, go through
    // it.
    if (!slot->view || !slot->view->sceneObject()->activeInHierarchy() || !slot->IsFilled() || !slot->allowToPickUp) {
        return false;
    }
    const float fillTime = slot->GetFillTime();
    // A fill time of -1 skips the hold, so such an item can be taken at once.
    if (fillTime != -1 && Time::time() - fillTime < GetSlotHoldTime(slot)) {
        return false;
    }
    return std::ranges::find(_busySlots, slot, &Ref<ExhibitionSlotUnitModel>::get) == _busySlots.end();
}

float ExhibitionSlotSelectController::GetSlotHoldTime(const ExhibitionSlotUnitModel* slot) const {
    // Up to three payed slots in the whole scene give a hold of 1 second. Beyond that it is one
    // second for each payed slot on this tier, at most 5: four slots hold for 4 seconds, seven for
    // 5.
    if (GetPayedSlotsCount() <= FewPayedSlots) {
        return EarlyHoldSeconds;
    }
    return static_cast<float>(std::min(GetPayedSlotsCountOnStage(slot->view->stage()), MaxHoldSeconds));
}

int ExhibitionSlotSelectController::GetPayedSlotsCount() const {
    // Counts through the listed models, so a slot view enters the total only once its model is in
    // the collection.
    return static_cast<int>(
        std::ranges::count_if(collections->exhibitionSlotModels,
                              [](const ExhibitionSlotModelPtr& slot) { return slot->view && IsPayed(slot->view); }));
}

// `stage` must not be null, as its slots are read without a check.
int ExhibitionSlotSelectController::GetPayedSlotsCountOnStage(const ExhibitionStage* stage) {
    return static_cast<int>(
        std::ranges::count_if(stage->slots(), [](const Ref<ExhibitionSlotUnitView>& slot) { return IsPayed(slot); }));
}

ExhibitionSlotUnitModel* ExhibitionSlotSelectController::GetFilledSlotAndMarkBusy() {
    // The list is a buffer kept between calls to reuse its memory; its raw pointers matter only
    // within this call.
    _cachedList.clear();
    for (const ExhibitionSlotModelPtr& slot : collections->exhibitionSlotModels) {
        if (IsSlotMeetsSelectConditions(slot.get())) {
            _cachedList.push_back(slot.get());
        }
    }
    ExhibitionSlotUnitModel* slot = ArrayExtensions::Random(_cachedList);
    if (slot) {
        // Claimed before it is returned, so the next caller cannot draw the same slot.
        MarkAsBusySlot(slot);
    }
    return slot;
}

void ExhibitionSlotSelectController::MarkAsBusySlot(ExhibitionSlotUnitModel* slot) {
    _busySlots.emplace_back(slot);
}

void ExhibitionSlotSelectController::UnmarkAsBusySlot(ExhibitionSlotUnitModel* slot) {
    if (const auto found = std::ranges::find(_busySlots, slot, &Ref<ExhibitionSlotUnitModel>::get);
        found != _busySlots.end()) {
        // Erases a single entry, so a slot marked twice stays busy until its second unmarking. A
        // slot that was never marked is ignored.
        _busySlots.erase(found);
    }
}

bool ExhibitionSlotSelectController::IsThereSlotThatCanBeSelected() const {
    return std::ranges::any_of(collections->exhibitionSlotModels, [this](const ExhibitionSlotModelPtr& slot) {
        return IsSlotMeetsSelectConditions(slot.get());
    });
}

int ExhibitionSlotSelectController::GetVisitorsSpawnMaxAmount() {
    const auto activeRooms =
        static_cast<int>(std::ranges::count_if(*rooms, [](const Room* room) { return room->isActive; }));
    // This also keeps the division below from having a zero divisor.
    if (activeRooms == 0) {
        return 0; // before the first room opens nobody comes in
    }
    const int payed = GetPayedSlotsCount();
    // With 3 open rooms and 6 payed slots the ratio is exactly 2, which still counts as few: 3 *
    // 1.25 = 3.75 gives 4 visitors.
    if (static_cast<float>(payed) / static_cast<float>(activeRooms) <= PayedSlotsPerRoomForFewVisitors) {
        return RoundHalfToEven(static_cast<float>(activeRooms) * VisitorsPerRoom);
    }
    // With 3 rooms and 12 payed slots, 12 * 0.75 = 9, which a desk of 10 places cuts to 8.
    return std::min(RoundHalfToEven(static_cast<float>(payed) * VisitorsPerPayedSlot), _maxPointAtCashierDesk);
}

}
