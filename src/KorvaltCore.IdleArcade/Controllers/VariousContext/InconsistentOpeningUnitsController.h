/*
 * Lays out units from a record that marks each one separately, so a later unit can be paid while
 * an earlier one is not. SetOpenAmount splits the list into video and money units and gives each a
 * state from the record. Payments come back through SaveAsPayed and SavePayedAmountInternal, which
 * write to the same record under the unit's place in the whole list.
 */
#pragma once

#include "KorvaltCore.IdleArcade/Controllers/VariousContext/OpeningUnitsController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/Saves/PayingSaveData.h"

namespace KorvaltCore::IdleArcade {

/// Sells its units in any order.
template <class TUnit, class TUnitList>
class InconsistentOpeningUnitsController : public OpeningUnitsController<TUnit, TUnitList> {
public:
    void Construct() override {
        // The save data comes first, so that the record exists before the base class subscribes to
        // the sections. It is made here and not in a constructor because it calls virtual hooks of
        // the subclass.
        _saveData = GetSaveData();
        OpeningUnitsController<TUnit, TUnitList>::Construct();
    }

    /// Offers the first so many money units and locks the rest; a negative amount offers them all.
    void SetOpenAmount(int amount, bool unlockRv, bool animateRequest);

    InconsistentOpeningUnitsSaveData& saveData() const { return *_saveData; }

protected:
    /// Which units are paid on a first run.
    virtual std::vector<int> defaultPayedIndexes() const = 0;
    virtual std::shared_ptr<InconsistentOpeningUnitsSaveData> GetSaveData() {
        return std::make_shared<InconsistentOpeningUnitsSaveData>(this->saveKey(), defaultPayedIndexes());
    }

    // The -1 lifts the limit, so every money unit is offered.
    void ValidateInternal(bool animateRequest) override { SetOpenAmount(-1, true, animateRequest); }

    void SaveAsPayed(UnitPaySection* section) override {
        const int index = IndexOf(section);
        if (section->isRv()) {
            record().SetRvPayed(index);
            return;
        }
        record().SetPayed(index);
        // What was paid towards it is in its price now, and must not be counted again.
        if (record().GetPayedAmount(index) != 0) {
            record().SetPayedAmount(index, 0);
        }
    }

    void SavePayedAmountInternal(PaySection* section) override {
        if (const int index = IndexOf(section); index >= 0) {
            record().SetPayedAmount(index, section->payed());
        }
    }

private:
    InconsistentOpeningUnitsRecord& record() const { return *_saveData->value(); }

    // Gives -1 for a section that belongs to none of the units, and SavePayedAmountInternal then
    // saves nothing.
    int IndexOf(const PaySection* section) const {
        const auto found =
            std::ranges::find_if(this->units->list(), [&](const auto& unit) { return unit->paySection() == section; });
        return found == this->units->end() ? -1 : static_cast<int>(found - this->units->begin());
    }

    std::shared_ptr<InconsistentOpeningUnitsSaveData> _saveData;
};

template <class TUnit, class TUnitList>
void InconsistentOpeningUnitsController<TUnit, TUnitList>::SetOpenAmount(int amount, bool unlockRv,
                                                                         bool animateRequest) {
    const auto offer = this->SplitOffer(unlockRv);
    for (const auto& [unit, index] : offer.forVideo) {
        if (record().IsRvPayed(index)) {
            this->ShowAsPayed(unit);
        } else {
            this->TryUnlock(unit, animateRequest, true);
        }
    }

    // Two numbers are in use: `i` is the place among the money units and sets the limit and the
    // price, while `index` is the place in the whole list and finds the record. If unit 1 of four
    // is sold for video, unit 2 has `i` 1 and `index` 2. With an amount of 2, units 0 and 2 are
    // offered and unit 3 is locked.
    for (int i = 0; i < std::ssize(offer.forMoney); ++i) {
        const auto [unit, index] = offer.forMoney[i];
        if (amount >= 0 && i >= amount) {
            // ShowPrice runs only for units not recorded as paid. If it finds nothing left to pay,
            // the unit is shown as paid although the record does not mark it so.
            this->ShowAsLocked(unit);
        } else if (!record().IsPayed(index) && this->ShowPrice(unit, record().GetPayedAmount(index), i)) {
            this->TryUnlock(unit, animateRequest, false);
        } else {
            this->ShowAsPayed(unit);
        }
    }
    this->HideUnreachedVideoUnits(unlockRv);
}

}
