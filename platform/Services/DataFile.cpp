/*
 * Loads and saves one file of data. Read gives nullopt for a missing, unreadable or damaged file,
 * and tries to move a damaged one aside under a name from DamagedFileName. Write fills a draft and
 * renames it over the file, so a failed write leaves the last good contents in place.
 */
#include "Services/DataFile.h"

#include "Core/Log.h"

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::optional<Data> DataFile::Read(const Check& check) const {
    if (std::error_code error; !fs::exists(_path, error)) {
        return std::nullopt;
    }
    // An earlier call may have left a value here, which the warning would give as the cause.
    errno = 0;
    std::ifstream file(_path, std::ios::binary);
    std::ostringstream text;
    if (file.is_open()) {
        text << file.rdbuf();
    }
    if (!file.is_open() || file.bad()) {
        // Not damaged, as far as anyone knows, so it stays where it is. The stream keeps no cause of its own; the
        // system's is told when it left one.
        const int cause = errno;
        Log::Warning("Cannot read {}{}. Starting with its defaults.", _path.string(),
                     cause ? fmt::format(": {}", std::strerror(cause)) : std::string());
        return std::nullopt;
    }
    try {
        Data data = Data::Parse(text.str());
        if (check) {
            // A check refuses the data by throwing DataError, and the file is then set aside like
            // one that does not parse.
            check(data);
        }
        return data;
    } catch (const DataError& problem) {
        const fs::path aside = DamagedFileName(_path);
        std::error_code error;
        fs::rename(_path, aside, error);
        Log::Warning("{} is damaged: {}. {} Starting with its defaults.", _path.string(), problem.what(),
                     error ? "It cannot be moved aside." : fmt::format("It is kept as {}.", aside.string()));
        return std::nullopt;
    }
}

bool DataFile::Write(const Data& data) {
    std::error_code error;
    fs::create_directories(_path.parent_path(), error);
    const std::string draft = _path.string() + ".new";
    std::ofstream file(draft);
    file << data.Dump() << '\n';
    // Closing flushes the draft, so the test below sees a full disk before the rename could put a
    // cut-off file in place of the good one.
    file.close();
    if (!file) {
        error.assign(errno != 0 ? errno : EIO, std::generic_category());
    } else {
        fs::rename(draft, _path, error);
    }
    if (error) {
        if (!std::exchange(_failing, true)) {
            Log::Error("Cannot write {}: {}. The game goes on, and tries again at the next change.", _path.string(),
                       error.message());
        }
        return false;
    }
    if (std::exchange(_failing, false)) {
        Log::Info("{} can be written again.", _path.string());
    }
    return true;
}

fs::path DamagedFileName(const fs::path& file) {
    fs::path aside;
    std::error_code unknown;
    // With damaged-1 and damaged-2 taken, the third pass gives damaged-3, so earlier copies are
    // kept.
    for (int number = 1; aside.empty() || fs::exists(aside, unknown); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    return aside;
}

bool IsWholeNumber(const Data& value, double lowest, double highest) {
    const double number = value.number();
    // Both bounds are included: from 1 to 5, 5 passes and 3.5 fails, as trunc makes it 3. NaN
    // fails the comparisons.
    return value.Is(Data::Kind::Number) && number >= lowest && number <= highest && std::trunc(number) == number;
}
