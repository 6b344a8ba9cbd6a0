#pragma once

#include "KorvaltCore.Game/Models/CoreModel.h"
#include "KorvaltCore.Game/SaveProperties/SaveProperty.h"

namespace KorvaltCore::Game {

/// An amount of money, which never goes below 0. In split mode, what is collected is held apart and never saved;
/// otherwise collecting is earning.
class SoftCurrencyCollectModel : public CoreModel {
public:
    static constexpr unsigned EarnCode = 1;
    static constexpr unsigned CollectCode = 1;

    /// With an empty key nothing is saved.
    void Initialize(double startAmount, std::string_view saveKey, bool splitEarnedAndCollected);

    double earned() const { return _saveProperty ? _saveProperty->value() : _value; }
    double collected() const { return _splitEarnedAndCollected ? _collected : earned(); }
    double collectedDuringLevel() const { return _splitEarnedAndCollected ? _collectedDuringLevel : earned(); }
    /// What payers compare with a price, and the balance display shows.
    double total() const { return _splitEarnedAndCollected ? earned() + collected() : earned(); }
    double collectedDuringLevelWithMultiplier() const;

    /// A caller that holds the change back calls `DispatchChange` once its presentation has caught up.
    void Earn(double amount, bool dispatchChangeImmediately = true);
    void Collect(double amount, bool dispatchChangeImmediately = true);
    /// Never refuses: it takes as much of the amount as there is.
    void Use(double amount);
    /// Refuses a value below 1.
    void SetMultiplier(float value);

    /// While saving is off the balance changes in memory only, until `Save`. A model with no key never saves.
    bool allowToSave() const { return _saveProperty && _saveProperty->allowToSave; }
    void SetAllowToSave(bool allow);
    void Save();

    /// Carries the amount that was really taken.
    TheSignalDouble onUse;
    float multiplier = 1;

private:
    void SetEarned(double value);

    std::unique_ptr<TheSaveProperty<double>> _saveProperty;
    double _value = 0;
    double _collected = 0;
    double _collectedDuringLevel = 0;
    bool _splitEarnedAndCollected = false;
};

}
