/*
 * Keeps which slots of an exhibition are filled in save data, and the time of each filling in
 * memory alone. Both are keyed by the slot's index within its tier, so slots with the same index
 * in different tiers share one state. Initialize gives the slot models callbacks that lead back
 * here, and SetSlotFilled announces changes on the hub.
 */
#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionSlotsFillingController.h"

#include "Core/Time.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "GameCore.GameScene/Misc/GCSgnl.h"
#include "GameCore.GameScene/Misc/GCStr.h"

namespace GameCore::GameScene {

void ExhibitionSlotsFillingController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(stages);
    inject(saveDataProvider);
    inject.Value(roomExhibitionBaseSaveKey, GCStr::RoomExhibitionBaseSaveKey);
}

void ExhibitionSlotsFillingController::Construct() {
    saveData = saveDataProvider->GetFillingSaveData(roomExhibitionBaseSaveKey + "SlotsFilling");
}

void ExhibitionSlotsFillingController::Initialize() {
    for (const ExhibitionStage* stage : *stages) {
        for (ExhibitionSlotUnitView* slot : stage->slots()) {
            slot->model->SetFillCheckFunc([this](ExhibitionSlotUnitView* view) { return IsSlotFilled(view); });
            slot->model->SetFillTimeGetFunc([this](ExhibitionSlotUnitView* view) { return GetSlotFillTime(view); });
        }
    }
}

int ExhibitionSlotsFillingController::GetSlotIndex(const ExhibitionSlotUnitView* slot) const {
    for (const ExhibitionStage* stage : *stages) {
        const auto& slots = stage->slots();
        if (const auto found = std::ranges::find(slots, slot); found != slots.end()) {
            return static_cast<int>(found - slots.begin());
        }
    }
    return -1;
}

bool ExhibitionSlotsFillingController::IsSlotFilled(const ExhibitionSlotUnitView* slot) const {
    const int index = GetSlotIndex(slot);
    // A slot that no tier lists has index -1 and reads as empty, without the save being asked.
    return index >= 0 && saveData->value()->IsFilled(index);
}

void ExhibitionSlotsFillingController::SetSlotFilled(ExhibitionSlotUnitView* slot, bool value) {
    const int index = GetSlotIndex(slot);
    if (index < 0) {
        return;
    }
    saveData->value()->SetFilled(index, value);
    if (value) {
        // Filling a slot that is already filled restarts its time.
        _fillTime[index] = Time::time();
    } else {
        _fillTime.erase(index);
    }
    // Sent after the flag and the time are stored, so a listener that asks back gets the new
    // state. It is sent even when the value did not change.
    hub->Get<GCSgnl::ExhibitionSlotSignals::SetFill>().Dispatch(slot->model.get(), value);
}

float ExhibitionSlotsFillingController::GetSlotFillTime(const ExhibitionSlotUnitView* slot) const {
    const auto found = _fillTime.find(GetSlotIndex(slot));
    return found == _fillTime.end() ? -1.0f : found->second;
}

}
