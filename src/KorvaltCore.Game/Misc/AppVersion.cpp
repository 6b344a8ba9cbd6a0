/*
 * Splits version texts into major, minor and build numbers and compares them as numbers. The
 * running app's version is parsed once into a shared record, from which the three getters read.
 * Unreadable parts are logged and still leave defined values, so a comparison always has an
 * answer.
 */
#include "KorvaltCore.Game/Misc/AppVersion.h"

#include "Core/App.h"

#include <charconv>

namespace KorvaltCore::Game {

namespace {

using Numbers = std::array<int, 3>;

// Ignores the result, since ParseVersion fills all three numbers even when it fails.
Numbers Parse(std::string_view text) {
    Numbers numbers;
    AppVersion::ParseVersion(text, numbers[0], numbers[1], numbers[2]);
    return numbers;
}

struct RunningVersion {
    Numbers numbers = Parse(AppVersion::version());
};

}

const std::string& AppVersion::version() {
    return App::Current().config().version;
}
int AppVersion::major() {
    return App::Get<RunningVersion>().numbers[0];
}
int AppVersion::minor() {
    return App::Get<RunningVersion>().numbers[1];
}
int AppVersion::build() {
    return App::Get<RunningVersion>().numbers[2];
}

bool AppVersion::ParseVersion(std::string_view versionStr, int& major, int& minor, int& build) {
    major = minor = build = -1;
    std::size_t start = 0;
    for (const auto& [name, number] : {std::pair("major", &major), {"minor", &minor}, {"build", &build}}) {
        // "1.2" leaves start at 4, past its size of 3, so build is missing. "1.2." also gives 4,
        // but its size is 4, so build is empty and fails to parse below.
        if (start > versionStr.size()) {
            Log::Error("The version \"{}\" has no {} number.", versionStr, name);
            return false;
        }
        // Without a further dot, find gives npos and substr cuts the length to the rest of the
        // text.
        const std::string_view digits = versionStr.substr(start, versionStr.find('.', start) - start);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), *number);
        // The whole part must be used up: "3b" reads 3 but stops early, so it counts as
        // unreadable.
        if (error != std::errc() || end != digits.data() + digits.size()) {
            *number = 0;
            Log::Error("Can't parse _{}_ version number", name);
            return false;
        }
        start += digits.size() + 1;
    }
    return true;
}

int AppVersion::Compare(std::string_view versionA, std::string_view versionB) {
    const Numbers a = Parse(versionA);
    const Numbers b = Parse(versionB);
    // Arrays compare from the major number on: 1.10.0 is higher than 1.9.5 because 10 > 9, and
    // "1.2" is lower than "1.2.0" because its build is -1.
    return a == b ? EQUAL : a > b ? HIGHER : LOWER;
}

}
