/*
 * Sells upgrade steps one at a time and keeps the bought steps and the part payment in its own
 * save record, which has to exist before IsMax is asked.
 */
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/UpgradePayingController.h"

#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"

namespace KorvaltCore::IdleArcade {

void UpgradePayingController::Construct() {
    _saveData = std::make_unique<IncUpPayingSaveData>(saveKey());
    if (IsMax()) {
        ReachedMax();
    }
    PayingController::Construct();
}

void UpgradePayingController::SavePayedAmountInternal(PaySection* section) {
    if (const auto payed = TryGetPayed(section)) {
        _saveData->value()->SetPayed(*payed);
    }
}

void UpgradePayingController::OnPayed(PaySection* section) {
    if (IsMax()) {
        Log::Error("Reached max level.");
        return;
    }
    // What bought this step must not count towards the next.
    section->SetPayed(0);
    _saveData->value()->SetPayed(0);
    _saveData->value()->SetRate(rate() + 1);
    // The rate is already raised here: with a maxLevel of 3, buying from 2 runs Next at 3, then
    // ReachedMax.
    Next();
    if (IsMax()) {
        ReachedMax();
    }
}

}
