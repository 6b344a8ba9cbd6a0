#pragma once

#include "KorvaltCore.Game/SaveProperties/SaveData.h"

#include <chrono>

namespace KorvaltCore::Game {

/// Which bonus levels have been offered, and which passed.
class BonusLevelsRecord final : public SaveData<BonusLevelsRecord> {
public:
    static constexpr std::string_view Alias = "BonusLevelsSaveData";
    void Describe(Fields& fields);

    bool IsPrompted(int index) const;
    bool IsPassed(int index) const;
    void SetPrompted(int index) { AddOnce(_promptedIndexes, index); }
    void SetPassed(int index) { AddOnce(_passedIndexes, index); }

private:
    void AddOnce(std::vector<int>& indexes, int index);

    std::vector<int> _promptedIndexes;
    std::vector<int> _passedIndexes;
};

struct BonusLevelsSaveData final : SavePropertyData<BonusLevelsRecord> {
    std::string_view key() const override { return "BonusLevels"; }
};

/// How many of each booster the player holds.
class BoostersRecord final : public SaveData<BoostersRecord> {
public:
    static constexpr std::string_view Alias = "BoostersSaveData";
    void Describe(Fields& fields);

    bool Has(std::string_view boosterId) const { return _boostersAmount.contains(boosterId); }
    int GetAmount(std::string_view boosterId) const;
    void SetAmount(std::string_view boosterId, int value);

private:
    std::map<std::string, int, std::less<>> _boostersAmount;
};

struct BoostersSaveData final : SavePropertyData<BoostersRecord> {
    std::string_view key() const override { return "BoostersSaveData"; }
};

/// The values of the configuration properties that come from the save.
class ConfigPropertiesRecord final : public SaveData<ConfigPropertiesRecord> {
public:
    static constexpr std::string_view Alias = "ConfigPropertiesSaveData";
    void Describe(Fields& fields);

    std::optional<Data> TryGetValue(std::string_view key) const;
    void SetValue(std::string_view key, Data value);

private:
    std::map<std::string, Data, std::less<>> _configs;
};

struct ConfigPropertiesSaveData final : SavePropertyData<ConfigPropertiesRecord> {
    std::string_view key() const override { return "ConfigProperties"; }
};

/// When the reminder is due, by the device's clock, and how many days ahead it was set.
class VelkaPushNotificationRecord final : public SaveData<VelkaPushNotificationRecord> {
public:
    static constexpr std::string_view Alias = "VelkaPushNotificationSaveData";
    /// The start of the year 1, which stands for "never scheduled".
    static constexpr std::chrono::local_seconds SmallestDate = std::chrono::local_days(std::chrono::January / 1 / 1);
    void Describe(Fields& fields);

    std::chrono::local_seconds scheduled() const {
        return std::chrono::local_seconds(std::chrono::seconds(_scheduled));
    }
    void SetScheduled(std::chrono::local_seconds value);
    int scheduleCount() const { return _scheduleCount; }
    void SetScheduleCount(int value);

private:
    std::int64_t _scheduled = SmallestDate.time_since_epoch().count(); // the local date and time, in seconds from 1970
    int _scheduleCount = 1;
};

struct VelkaPushNotificationSaveData final : SavePropertyData<VelkaPushNotificationRecord> {
    std::string_view key() const override { return "VelkaPushNotification"; }
};

/// How far one upgrade has been bought.
class UpgradePropertyRecord final : public SaveData<UpgradePropertyRecord> {
public:
    static constexpr std::string_view Alias = "UpgradePropertySaveData";
    void Describe(Fields& fields);

    int level() const { return _level; }
    void SetLevel(int value);
    int milestone() const { return _milestone; }
    void SetMilestone(int value);

private:
    int _level = 1;
    int _milestone = 0;
};

/// Its key is the upgrade's id.
class UpgradePropertySaveData final : public KeyedSavePropertyData<UpgradePropertyRecord> {
public:
    using KeyedSavePropertyData::KeyedSavePropertyData;
};

}
