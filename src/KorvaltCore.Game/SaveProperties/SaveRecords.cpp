/*
 * Holds the stored fields of the save records and the operations that change them. A setter
 * updates its field and then calls DispatchChange, which writes the whole record and signals. That
 * call goes through the owning save property, so a record must belong to one before it is changed.
 */
#include "KorvaltCore.Game/SaveProperties/SaveRecords.h"

namespace KorvaltCore::Game {

void BonusLevelsRecord::Describe(Fields& fields) {
    fields("_promptedIndexes", _promptedIndexes);
    fields("_passedIndexes", _passedIndexes);
}

bool BonusLevelsRecord::IsPrompted(int index) const {
    return std::ranges::count(_promptedIndexes, index) > 0;
}

bool BonusLevelsRecord::IsPassed(int index) const {
    return std::ranges::count(_passedIndexes, index) > 0;
}

void BonusLevelsRecord::AddOnce(std::vector<int>& indexes, int index) {
    // An index already in the list causes neither a write nor a signal.
    if (std::ranges::count(indexes, index) == 0) {
        indexes.push_back(index);
        DispatchChange();
    }
}

void BoostersRecord::Describe(Fields& fields) {
    fields("_boostersAmount", _boostersAmount);
}

int BoostersRecord::GetAmount(std::string_view boosterId) const {
    const auto found = _boostersAmount.find(boosterId);
    // A booster never stored reads as 0, just like one stored with 0; Has tells them apart.
    return found == _boostersAmount.end() ? 0 : found->second;
}

void BoostersRecord::SetAmount(std::string_view boosterId, int value) {
    // This replaces the amount and does not add to it: 3 followed by 2 leaves 2.
    _boostersAmount[std::string(boosterId)] = value;
    DispatchChange();
}

void ConfigPropertiesRecord::Describe(Fields& fields) {
    fields("_configs", _configs);
}

std::optional<Data> ConfigPropertiesRecord::TryGetValue(std::string_view key) const {
    const auto found = _configs.find(key);
    return found == _configs.end() ? std::nullopt : std::optional(found->second);
}

void ConfigPropertiesRecord::SetValue(std::string_view key, Data value) {
    _configs[std::string(key)] = std::move(value);
    DispatchChange();
}

void VelkaPushNotificationRecord::Describe(Fields& fields) {
    fields("_scheduled", _scheduled);
    fields("_scheduleCount", _scheduleCount);
}

void VelkaPushNotificationRecord::SetScheduled(std::chrono::local_seconds value) {
    // Only the count of seconds is stored, and scheduled() rebuilds the local time from it.
    _scheduled = value.time_since_epoch().count();
    DispatchChange();
}

void VelkaPushNotificationRecord::SetScheduleCount(int value) {
    _scheduleCount = value;
    DispatchChange();
}

void UpgradePropertyRecord::Describe(Fields& fields) {
    fields("_level", _level);
    fields("_milestone", _milestone);
    // The setters do not check these limits, so their callers must keep to them: level 0 or
    // milestone -1 would break the rule.
    fields.Require(_level >= 1 && _milestone >= 0, "the level starts at 1 and the milestone at 0");
}

void UpgradePropertyRecord::SetLevel(int value) {
    _level = value;
    DispatchChange();
}

void UpgradePropertyRecord::SetMilestone(int value) {
    _milestone = value;
    DispatchChange();
}

}
