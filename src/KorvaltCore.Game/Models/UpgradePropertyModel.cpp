/*
 * Moves an upgrade through its milestones and levels, and keeps the price and milestone count
 * worked out for the current level.
 */
#include "KorvaltCore.Game/Models/UpgradePropertyModel.h"

namespace KorvaltCore::Game {

UpgradePropertyModel::UpgradePropertyModel(const UpgradePropertyDataConfig* dataConfig)
    : _dataConfig(dataConfig), _saveData(_dataConfig->id) {
    Validate();
}

void UpgradePropertyModel::Validate() {
    if (const auto& milestone = milestoneConfig()) {
        _maxMilestone = milestone->CalculateToInt(level());
    }
    _price = priceConfig().Calculate(level());
}

bool UpgradePropertyModel::TryUpgrade() {
    if (isMaxLevel()) {
        Log::Error("Reached max level for {}.", id());
        return false;
    }
    // With 3 milestones, three calls take the milestone from 0 to 3; the fourth raises the level
    // and starts again at 0.
    if (hasMilestone() && !isMaxMilestone()) {
        _saveData.value()->SetMilestone(milestone() + 1);
    } else {
        RaiseLevel();
    }
    // A raised level is announced twice, as LevelUp in RaiseLevel and then as Upgrade here.
    DispatchChange(Upgrade);
    return true;
}

void UpgradePropertyModel::RaiseLevel() {
    if (hasMilestone()) {
        _saveData.value()->SetMilestone(0);
    }
    _saveData.value()->SetLevel(level() + 1);
    // Comes after the new level is stored, and before the announcement, so that listeners read the
    // new price.
    Validate();
    DispatchChange(LevelUp);
}

void UpgradePropertyModel::SetLocked(bool locked) {
    if (std::exchange(_locked, locked) != locked) {
        DispatchChange(Locked);
    }
}

std::string_view UpgradePropertyModel::valueMeasuringUnit() const {
    return valueConfig().provideMeasuringUnits ? valueConfig().measuringUnit : std::string_view();
}

}
