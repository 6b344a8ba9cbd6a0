/*
 * Describes the saved progress of things that are paid for, either in sequence, where a count is
 * enough, or in any order, where paid indexes are listed. Setters meant for play announce a
 * change, while the default setter for indexes fills a new record quietly.
 */
#include "KorvaltCore.IdleArcade/Saves/PayingSaveData.h"

namespace KorvaltCore::IdleArcade {

namespace {

constexpr std::string_view Negative = "counts and amounts cannot be negative";

}

void SequentialOpeningUnitsRecord::Describe(Fields& fields) {
    fields("_payedCount", _payedCount);
    fields("_rvPayedCount", _rvPayedCount);
    fields("_payed", _payed);
    // The smallest of the three stands for all: 2, 0 and -1 give -1, which fails.
    fields.Require(std::min({_payedCount, _rvPayedCount, _payed}) >= 0, Negative);
}

std::shared_ptr<SequentialOpeningUnitsRecord> SequentialOpeningUnitsSaveData::CreateDefault() const {
    auto record = std::make_shared<InternalSaveData>();
    record->SetDefaultPayedCount(_defaultPayedCount);
    return record;
}

void InconsistentOpeningUnitsRecord::Describe(Fields& fields) {
    fields("_payed", _payed);
    fields("_rvPayed", _rvPayed);
    fields("_payedAmount", _payedAmount);
}

bool InconsistentOpeningUnitsRecord::IsPayed(int index) const {
    return std::ranges::count(_payed, index) > 0;
}

void InconsistentOpeningUnitsRecord::SetPayed(int index) {
    SetDefaultPayed(index);
    DispatchChange();
}

// Keeps each index in the list once and announces nothing, which lets CreateDefault use it as well
// as SetPayed.
void InconsistentOpeningUnitsRecord::SetDefaultPayed(int index) {
    if (!IsPayed(index)) {
        _payed.push_back(index);
    }
}

bool InconsistentOpeningUnitsRecord::IsRvPayed(int index) const {
    return std::ranges::count(_rvPayed, index) > 0;
}

void InconsistentOpeningUnitsRecord::SetRvPayed(int index) {
    // A repeated call changes nothing and stays silent.
    if (!IsRvPayed(index)) {
        _rvPayed.push_back(index);
        DispatchChange();
    }
}

int InconsistentOpeningUnitsRecord::GetPayedAmount(int index) const {
    const auto found = _payedAmount.find(std::to_string(index));
    // An index without an entry reads as 0, and reading does not add one.
    return found == _payedAmount.end() ? 0 : found->second;
}

void InconsistentOpeningUnitsRecord::SetPayedAmount(int index, int value) {
    // Keys are the index as text, so index 3 is stored under "3". The lookup creates a missing
    // entry at 0 before Change gets it.
    Change(_payedAmount[std::to_string(index)], value);
}

std::shared_ptr<InconsistentOpeningUnitsRecord> InconsistentOpeningUnitsSaveData::CreateDefault() const {
    auto record = std::make_shared<InternalSaveData>();
    for (const int index : _defaultPayedIndexes) {
        record->SetDefaultPayed(index);
    }
    return record;
}

void IncUpPayingRecord::Describe(Fields& fields) {
    fields("_rate", _rate);
    fields("_payed", _payed);
    fields.Require(std::min(_rate, _payed) >= 0, Negative);
}

}
