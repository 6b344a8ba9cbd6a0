#pragma once

#include <string>
#include <string_view>

namespace KorvaltCore::Game {

/// The running app's version, and the comparison of version texts such as "1.10.0".
namespace AppVersion {

inline constexpr int EQUAL = 0;
inline constexpr int HIGHER = 1;
inline constexpr int LOWER = -1;

const std::string& version();
int major();
int minor();
int build();

/// Logs what it cannot read. A part that is not an integer is left at 0, and those after it, or missing, at -1.
bool ParseVersion(std::string_view versionStr, int& major, int& minor, int& build);
/// Whether A is higher than, lower than or equal to B.
int Compare(std::string_view versionA, std::string_view versionB);

}

}
