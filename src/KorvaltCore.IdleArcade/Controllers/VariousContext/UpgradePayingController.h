#pragma once

#include "KorvaltCore.IdleArcade/Controllers/VariousContext/PayingController.h"
#include "KorvaltCore.IdleArcade/Saves/PayingSaveData.h"

namespace KorvaltCore::IdleArcade {

class PaySection;

/// Sells the steps of an upgrade that has a save record of its own.
class UpgradePayingController : public PayingController {
public:
    void Construct() override;

    /// How many steps have been bought.
    int rate() const { return std::min(_saveData->value()->rate(), maxLevel()); }
    bool IsMax() const { return rate() >= maxLevel(); }
    /// Paid so far towards the next step.
    int GetSavePayed() const { return _saveData->value()->payed(); }
    /// Whether the section is the one that sells these steps.
    bool Sells(const PaySection& section) const { return TryGetPayed(&section).has_value(); }

protected:
    virtual int maxLevel() const = 0;
    virtual std::string saveKey() const = 0;
    virtual void Next() = 0;
    virtual void ReachedMax() = 0;
    /// What has been paid on the section, if it is one of this controller's.
    virtual std::optional<int> TryGetPayed(const PaySection* section) const = 0;

    void SavePayedAmountInternal(PaySection* section) override;
    void OnPayed(PaySection* section) override;

private:
    std::unique_ptr<IncUpPayingSaveData> _saveData;
};

}
