#pragma once

#include "Core/Data.h"

#include <filesystem>
#include <functional>

/// A small JSON file that a service keeps in the save folder, such as the preferences. A damaged one is kept aside,
/// never overwritten, and a disk that takes no writes is reported once, not at every change.
///
///     DataFile file(saveDir / "preferences.json");
///     Data values = file.Read(CheckPreferences).value_or(Data::Map());
///     file.Write(values.Set("ShowMeter", 1));
class DataFile {
public:
    /// Throws `DataError` if what was read back does not have the form that its service writes.
    using Check = std::function<void(const Data&)>;

    explicit DataFile(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& path() const { return _path; }

    /// Empty if there is no such file, or, with a warning, if it cannot be read. A file that is not JSON or that fails
    /// the check is damaged: it is kept byte for byte as "<name>.damaged-N" beside it, a warning says so, and it reads
    /// as empty, so that the service starts with its defaults.
    std::optional<Data> Read(const Check& check = {}) const;
    /// Replaces the file in one step, so that a kill leaves the old one or the new one. The first failure is logged,
    /// and so is the first write that works after it.
    bool Write(const Data& data);

private:
    std::filesystem::path _path;
    bool _failing = false;
};

/// The first free name of the form "<file>.damaged-1", "-2" and so on, under which a damaged file is kept.
std::filesystem::path DamagedFileName(const std::filesystem::path& file);

/// Whether the value is a whole number from `lowest` to `highest`, as services write their counts, ids and times.
bool IsWholeNumber(const Data& value, double lowest, double highest);
