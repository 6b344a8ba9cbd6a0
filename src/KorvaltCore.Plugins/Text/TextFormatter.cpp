/*
 * Turns amounts, durations and names into text for display. The ToIdleFormat overloads lead
 * through FormatCoinsForUi to Coins, which scales the amount and picks a suffix, and then to Cut,
 * which writes the number out. Decimals are removed from the finished text and not by arithmetic,
 * which is why 1.999 with two digits gives "1.99".
 */
#include "KorvaltCore.Plugins/Text/TextFormatter.h"

#include "Core/Math.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <locale>

namespace KorvaltCore::Tools {

CultureInfo CultureInfo::Current() {
    // The device's locale is read once, at the first call; a later change is not noticed.
    static const CultureInfo device = []() -> CultureInfo {
        try {
            return {std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point()};
        } catch (const std::runtime_error&) {
            return {}; // the device names a locale that is not installed
        }
    }();
    return device;
}

namespace TextFormatter {

namespace {

template <class Number>
std::string Cut(Number value, int digits, CultureInfo culture) {
    std::array<char, 400> text{}; // holds any double without an exponent
    // The result has a '.' in any locale, and just as many digits as are needed to read the same
    // value back, so 0.1f becomes "0.1".
    char* end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed).ptr;
    std::replace(text.data(), end, '.', culture.decimalSeparator);
    return DotFormat(std::string_view(text.data(), end), digits);
}

// 1234567 has a logarithm of about 6.09, a third of which truncates to 2. Divided by 10^6 it is
// 1.234567, which gives "1.23M" with two digits.
template <class Number>
std::string Coins(Number amount, int digits, int skipThousand, CultureInfo culture) {
    // Written as a negation so that NaN ends here too, along with zero and negative amounts,
    // before the logarithm is taken.
    if (!(amount > 0)) {
        return "0";
    }
    // Amounts far below 1 have a negative logarithm; the clamp keeps them at the empty suffix.
    const int exponent = Math::Clamp(Math::TruncateToInt(std::log10(amount) / 3), 0, PrefixCount - 1);
    const Number mantissa = amount / std::pow(Number(10), Number(3 * exponent));
    // With 2 digits and a `skipThousand` of 1, 999.5 becomes "999" while 1234 becomes "1.23K".
    return Cut(mantissa, exponent < skipThousand ? 0 : digits, culture) + prefix(exponent);
}

}

// Past the named suffixes, the letter pairs count in base 26: index 5 is "Aa", 30 is "Az", 31 is
// "Ba" and 108 is "Dz". A negative index makes `at` throw.
std::string prefix(int index) {
    constexpr std::array Named{"", "K", "M", "G", "T"};
    constexpr int Letters = 26;
    const int pair = index - static_cast<int>(Named.size());
    if (pair < 0) {
        return Named.at(index);
    }
    return {static_cast<char>('A' + pair / Letters), static_cast<char>('a' + pair % Letters)};
}

// Fractions of a second are dropped, and a negative duration counts as 0. 93784 seconds give "01
// 02:03:04".
std::string ToHumanTimeFormat(double seconds) {
    const std::chrono::hh_mm_ss time(std::chrono::seconds(Math::TruncateToInt(std::max(seconds, 0.0))));
    // The hours of `hh_mm_ss` do not wrap at 24, so the days have to be split off here.
    const auto days = time.hours().count() / 24;
    const auto hours = time.hours().count() % 24;
    const auto minutes = time.minutes().count();
    const auto rest = time.seconds().count();
    if (days > 0) {
        return fmt::format("{:02} {:02}:{:02}:{:02}", days, hours, minutes, rest);
    }
    if (hours > 0) {
        return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
    }
    return minutes > 0 ? fmt::format("{:02}:{:02}", minutes, rest) : fmt::format("{:02}", rest);
}

// Goes through float, which holds whole numbers exactly up to 16777216.
std::string ToIdleFormat(int value, int digits, int skipThousand, CultureInfo culture) {
    return FormatCoinsForUi(static_cast<float>(value), digits, skipThousand, culture);
}

std::string ToIdleFormat(float value, int digits, int skipThousand, CultureInfo culture) {
    return FormatCoinsForUi(value, digits, skipThousand, culture);
}

std::string ToIdleFormat(double value, int digits, int skipThousand, CultureInfo culture) {
    return FormatCoinsForUi(value, digits, skipThousand, culture);
}

std::string FormatCoinsForUi(float amount, int digits, int skipThousand, CultureInfo culture) {
    return Coins(amount, digits, skipThousand, culture);
}

std::string FormatCoinsForUi(double amount, int digits, int skipThousand, CultureInfo culture) {
    return Coins(amount, digits, skipThousand, culture);
}

// Decimals start at the thousands: 999.9 gives "999/ SEC", and 1500 gives "1.5K/ SEC" where the
// separator is a point.
std::string FormatCoinsSpeed(float speed) {
    return ToIdleFormat(speed, 2, 1) + "/ SEC";
}

std::string DotFormat(float value, int digits, CultureInfo culture) {
    return Cut(value, digits, culture);
}

std::string DotFormat(double value, int digits, CultureInfo culture) {
    return Cut(value, digits, culture);
}

// A comma takes precedence over a point as the decimal separator, so the text must not have its
// thousands grouped with commas.
std::string DotFormat(std::string_view text, int digits) {
    return DotFormat(text, text.find(',') != std::string_view::npos ? "," : ".", digits);
}

std::string DotFormat(std::string_view text, std::string_view separator, int digits) {
    const auto at = text.find(separator);
    // Returned untouched, so that a whole number such as "100" keeps its zeros.
    if (at == std::string_view::npos || separator.empty()) {
        return std::string(text);
    }
    // The separator is kept for now: it stops the removal of zeros from reaching the whole part.
    // "100.004" with two digits goes from "100.00" to "100." and then to "100".
    text = text.substr(0, at + 1 + std::max(digits, 0));
    text = text.substr(0, text.find_last_not_of('0') + 1);
    return std::string(text.substr(0, text.find_last_not_of(separator.front()) + 1));
}

// "HelloWorld" gives "Hello World". Each capital is split off, so "ABC" gives "A B C"; the first
// letter gets no space before it.
std::string AddSpaceBetweenCapitalLetters(std::string_view text) {
    std::string spaced;
    for (const char letter : text) {
        if (letter >= 'A' && letter <= 'Z' && !spaced.empty()) {
            spaced += ' ';
        }
        spaced += letter;
    }
    return spaced;
}

}

}
