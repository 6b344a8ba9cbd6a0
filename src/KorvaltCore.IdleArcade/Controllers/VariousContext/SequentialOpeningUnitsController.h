#pragma once

#include "KorvaltCore.IdleArcade/Controllers/VariousContext/OpeningUnitsController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitView.h"
#include "KorvaltCore.IdleArcade/Saves/PayingSaveData.h"

namespace KorvaltCore::IdleArcade {

/// Sells its units one after another: one is open for money, and one for a video.
template <class TUnit, class TUnitList>
class SequentialOpeningUnitsController : public OpeningUnitsController<TUnit, TUnitList> {
public:
    void Construct() override {
        _saveData = GetSaveData();
        OpeningUnitsController<TUnit, TUnitList>::Construct();
    }

    /// Shows that many money units as paid and, with `unlockNext`, opens the one after them.
    void SetPayedAmount(int amount, bool unlockNext, bool unlockRv, bool animateRequest);
    void ResetPayed() { record().SetPayed(0); }

    SequentialOpeningUnitsSaveData& saveData() const { return *_saveData; }

protected:
    /// How many units are paid on a first run.
    virtual int defaultPayedAmount() const { return 1; }
    virtual std::shared_ptr<SequentialOpeningUnitsSaveData> GetSaveData() {
        return std::make_shared<SequentialOpeningUnitsSaveData>(this->saveKey(), defaultPayedAmount());
    }

    void ValidateInternal(bool animateRequest) override {
        SetPayedAmount(record().payedCount(), true, true, animateRequest);
    }
    void SaveAsPayed(UnitPaySection* section) override;

    void SavePayedAmountInternal(PaySection* section) override {
        if (_openUnit && _openUnit->paySection() == section) {
            record().SetPayed(section->payed());
        }
    }

private:
    SequentialOpeningUnitsRecord& record() const { return *_saveData->value(); }

    std::shared_ptr<SequentialOpeningUnitsSaveData> _saveData;
    Ref<UnitView> _openUnit;
};

template <class TUnit, class TUnitList>
void SequentialOpeningUnitsController<TUnit, TUnitList>::SetPayedAmount(int amount, bool unlockNext, bool unlockRv,
                                                                        bool animateRequest) {
    _openUnit = nullptr;
    const auto offer = this->SplitOffer(unlockRv);

    // Only a count of videos is saved, so only the next video unit can be offered.
    for (int i = 0; i < std::ssize(offer.forVideo); ++i) {
        UnitView* unit = offer.forVideo[i].unit;
        if (i < record().rvPayedCount()) {
            this->ShowAsPayed(unit);
        } else if (i == record().rvPayedCount()) {
            this->TryUnlock(unit, animateRequest, true);
        } else {
            this->ShowAsLocked(unit);
        }
    }

    for (int i = 0; i < std::ssize(offer.forMoney); ++i) {
        UnitView* unit = offer.forMoney[i].unit;
        if (i == amount && !this->ShowPrice(unit, record().payed(), i)) {
            // What was paid already covers the price.
            unit->paySection()->SetPayed(0);
            ResetPayed();
            record().SetPayedCount(std::max(record().payedCount(), ++amount));
        }

        if (i < amount) {
            this->ShowAsPayed(unit);
        } else if (i == amount && unlockNext) {
            _openUnit = unit;
            this->TryUnlock(unit, animateRequest, false);
        } else {
            this->ShowAsLocked(unit);
        }
    }
    this->HideUnreachedVideoUnits(unlockRv);
}

template <class TUnit, class TUnitList>
void SequentialOpeningUnitsController<TUnit, TUnitList>::SaveAsPayed(UnitPaySection* section) {
    if (section->isRv()) {
        record().SetRvPayedCount(record().rvPayedCount() + 1);
        return;
    }
    _openUnit = nullptr; // or stepping off now would credit its price to the next unit
    record().SetPayedCount(record().payedCount() + 1);
    ResetPayed();
}

}
