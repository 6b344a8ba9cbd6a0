/*
 * Keeps a balance in a save property or, with no key, in a plain number; Initialize makes that
 * choice, so it has to run first. Earning, using and unsplit collecting write through SetEarned,
 * which holds the floor at 0. Split collecting goes to two counters in memory instead.
 */
#include "KorvaltCore.Game/Models/SoftCurrencyCollectModel.h"

#include <cmath>

namespace KorvaltCore::Game {

void SoftCurrencyCollectModel::Initialize(double startAmount, std::string_view saveKey, bool splitEarnedAndCollected) {
    if (saveKey.empty()) {
        _value = startAmount;
    } else {
        _saveProperty = std::make_unique<TheSaveProperty<double>>(saveKey, startAmount);
    }
    _splitEarnedAndCollected = splitEarnedAndCollected;
}

double SoftCurrencyCollectModel::collectedDuringLevelWithMultiplier() const {
    // In the default rounding mode a half goes to the even neighbour: 5 at a multiplier of 1.5 is
    // 7.5 and gives 8, while 5 at 2.5 is 12.5 and gives 12.
    return std::nearbyint(collectedDuringLevel() * multiplier);
}

void SoftCurrencyCollectModel::Earn(double amount, bool dispatchChangeImmediately) {
    SetEarned(earned() + amount);
    if (dispatchChangeImmediately) {
        DispatchChange(EarnCode);
    }
}

void SoftCurrencyCollectModel::Collect(double amount, bool dispatchChangeImmediately) {
    if (!_splitEarnedAndCollected) {
        Earn(amount, dispatchChangeImmediately);
        return;
    }
    _collected += amount;
    _collectedDuringLevel += amount;
    if (dispatchChangeImmediately) {
        DispatchChange(CollectCode);
    }
}

void SoftCurrencyCollectModel::Use(double amount) {
    // A price that a falling formula has taken below nothing costs nothing; it never pays the player.
    if (!(amount >= 0)) {
        // NaN ends here too, since NaN >= 0 is false.
        return;
    }
    const double before = earned();
    SetEarned(before - amount);
    // The balance is read again after the floor is applied: with 30 left, a price of 50 dispatches
    // 30.
    onUse.Dispatch(before - earned());
    DispatchChange();
}

void SoftCurrencyCollectModel::SetMultiplier(float value) {
    if (value < 1) {
        Log::Error("Multiplier can't be less 1.");
        return;
    }
    multiplier = value;
}

void SoftCurrencyCollectModel::SetAllowToSave(bool allow) {
    if (_saveProperty) {
        _saveProperty->allowToSave = allow;
    }
}

void SoftCurrencyCollectModel::Save() {
    if (_saveProperty) {
        _saveProperty->Save();
    }
}

void SoftCurrencyCollectModel::SetEarned(double value) {
    value = std::max(value, 0.0);
    if (_saveProperty) {
        _saveProperty->SetValue(value);
    } else {
        _value = value;
    }
}

}
