#pragma once

#include "KorvaltCore.Game/SaveProperties/SaveData.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

/// How far a list of units that open one after another has been bought.
class SequentialOpeningUnitsRecord final : public SaveData<SequentialOpeningUnitsRecord> {
public:
    static constexpr std::string_view Alias = "SequentialOpeningUnitsSaveData";
    void Describe(Fields& fields);

    /// Units paid with money, from the start of the list and not counting the video units.
    int payedCount() const { return _payedCount; }
    void SetPayedCount(int value) { Change(_payedCount, value); }
    /// Writes nothing.
    void SetDefaultPayedCount(int value) { _payedCount = value; }
    int rvPayedCount() const { return _rvPayedCount; }
    void SetRvPayedCount(int value) { Change(_rvPayedCount, value); }
    /// Paid so far on the open unit.
    int payed() const { return _payed; }
    void SetPayed(int value) { Change(_payed, value); }

private:
    int _payedCount = 0;
    int _rvPayedCount = 0;
    int _payed = 0;
};

class SequentialOpeningUnitsSaveData final : public KeyedSavePropertyData<SequentialOpeningUnitsRecord> {
public:
    SequentialOpeningUnitsSaveData(std::string key, int defaultPayedCount)
        : KeyedSavePropertyData(std::move(key)), _defaultPayedCount(defaultPayedCount) {}

private:
    std::shared_ptr<InternalSaveData> CreateDefault() const override;

    int _defaultPayedCount;
};

/// Which units of a list that opens in any order have been bought, by their index in the whole list.
class InconsistentOpeningUnitsRecord final : public SaveData<InconsistentOpeningUnitsRecord> {
public:
    static constexpr std::string_view Alias = "InconsistentOpeningUnitsSaveData";
    void Describe(Fields& fields);

    bool IsPayed(int index) const;
    void SetPayed(int index);
    /// Writes nothing.
    void SetDefaultPayed(int index);
    bool IsRvPayed(int index) const;
    void SetRvPayed(int index);
    int GetPayedAmount(int index) const;
    void SetPayedAmount(int index, int value);

private:
    std::vector<int> _payed;
    std::vector<int> _rvPayed;
    std::map<std::string, int> _payedAmount; // by the index in decimal
};

class InconsistentOpeningUnitsSaveData final : public KeyedSavePropertyData<InconsistentOpeningUnitsRecord> {
public:
    InconsistentOpeningUnitsSaveData(std::string key, std::vector<int> defaultPayedIndexes)
        : KeyedSavePropertyData(std::move(key)), _defaultPayedIndexes(std::move(defaultPayedIndexes)) {}

private:
    std::shared_ptr<InternalSaveData> CreateDefault() const override;

    std::vector<int> _defaultPayedIndexes;
};

/// How many steps of an upgrade have been bought, and what has been paid towards the next.
class IncUpPayingRecord final : public SaveData<IncUpPayingRecord> {
public:
    static constexpr std::string_view Alias = "SwitchOpeningUnitsSaveData";
    void Describe(Fields& fields);

    int rate() const { return _rate; }
    void SetRate(int value) { Change(_rate, value); }
    int payed() const { return _payed; }
    void SetPayed(int value) { Change(_payed, value); }

private:
    int _rate = 0;
    int _payed = 0;
};

class IncUpPayingSaveData final : public KeyedSavePropertyData<IncUpPayingRecord> {
public:
    using KeyedSavePropertyData::KeyedSavePropertyData;
};

}
