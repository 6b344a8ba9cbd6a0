#pragma once

#include "KorvaltCore.Game/Configs/UpgradePropertyDataConfig.h"
#include "KorvaltCore.Game/Models/CoreModel.h"
#include "KorvaltCore.Game/SaveProperties/SaveRecords.h"

namespace KorvaltCore::Game {

/// One upgrade's saved level and milestone, and the price and value that follow from them.
class UpgradePropertyModel final : public CoreModel {
public:
    static constexpr unsigned Upgrade = 1;
    static constexpr unsigned LevelUp = 2;
    static constexpr unsigned Locked = 3;

    explicit UpgradePropertyModel(const UpgradePropertyDataConfig* dataConfig);

    /// Works out the price and the number of milestones of the current level.
    void Validate();
    /// One step: the next milestone, or else the next level. It takes no money; the caller pays first.
    bool TryUpgrade();
    bool locked() const { return _locked; }
    void SetLocked(bool locked);

    const UpgradePropertyDataConfig* dataConfig() const { return _dataConfig; }
    const std::string& id() const { return _dataConfig->id; }
    const GameBalancePropertyConfig& priceConfig() const { return _dataConfig->priceConfig; }
    const GameBalancePropertyConfig& valueConfig() const { return _dataConfig->valueConfig; }
    const std::optional<GameBalancePropertyConfig>& milestoneConfig() const { return _dataConfig->milestoneConfig; }

    int level() const { return _saveData.value()->level(); }
    int maxLevel() const { return _dataConfig->maxLevel; }
    bool isMaxLevel() const { return maxLevel() > 0 && level() >= maxLevel(); }

    int milestone() const { return _saveData.value()->milestone(); }
    int maxMilestone() const { return _maxMilestone; }
    bool hasMilestone() const { return milestoneConfig().has_value(); }
    bool isMaxMilestone() const { return milestone() >= _maxMilestone; }

    /// Of the next purchase.
    double price() const { return _price; }
    int priceInt() const { return Math::TruncateToInt(_price); }

    double value() const { return valueConfig().Calculate(level()); }
    int valueInt() const { return Math::TruncateToInt(value()); }
    double prevValue() const { return valueConfig().Calculate(level() - 1); }
    double prevValueDelta() const { return value() - prevValue(); }
    double nextValue() const { return isMaxLevel() ? value() : valueConfig().Calculate(level() + 1); }
    double nextValueDelta() const { return nextValue() - value(); }
    /// Empty if it has none.
    std::string_view valueMeasuringUnit() const;

private:
    void RaiseLevel();

    Ref<const UpgradePropertyDataConfig> _dataConfig;
    mutable UpgradePropertySaveData _saveData; // loads on the first read
    bool _locked = false;
    int _maxMilestone = -1;
    double _price = 0;
};

}
