#pragma once

#include <string>
#include <string_view>

namespace KorvaltCore::Tools {

/// How a language writes numbers.
struct CultureInfo {
    char decimalSeparator = '.';

    /// The device's.
    static CultureInfo Current();
};

/// Amounts and durations as the player reads them.
namespace TextFormatter {

inline constexpr int PrefixCount = 109;
/// The suffix that stands for 1000 to that power: "", "K", "M", "G", "T", "Aa", "Ab" ... "Dz".
std::string prefix(int index);

/// "04", "03:04", "02:03:04" or "01 02:03:04".
std::string ToHumanTimeFormat(double seconds);

/// 1234 gives "1.23K". Decimals are cut, never rounded, and are shown from the suffix number `skipThousand` on.
std::string ToIdleFormat(int value, int digits, int skipThousand, CultureInfo culture = CultureInfo::Current());
std::string ToIdleFormat(float value, int digits, int skipThousand, CultureInfo culture = CultureInfo::Current());
std::string ToIdleFormat(double value, int digits, int skipThousand, CultureInfo culture = CultureInfo::Current());
std::string FormatCoinsForUi(float amount, int digits, int skipThousand, CultureInfo culture);
std::string FormatCoinsForUi(double amount, int digits, int skipThousand, CultureInfo culture);
std::string FormatCoinsSpeed(float speed);

/// Cuts to that many decimals, and drops trailing zeros.
std::string DotFormat(float value, int digits, CultureInfo culture = CultureInfo::Current());
std::string DotFormat(double value, int digits, CultureInfo culture = CultureInfo::Current());
std::string DotFormat(std::string_view text, int digits);
std::string DotFormat(std::string_view text, std::string_view separator, int digits);

std::string AddSpaceBetweenCapitalLetters(std::string_view text);

}

}
