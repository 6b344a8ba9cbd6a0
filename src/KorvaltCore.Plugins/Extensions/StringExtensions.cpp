/*
 * Splits words by way of `TextFormatter`, then trims both ends.
 */
#include "KorvaltCore.Plugins/Extensions/StringExtensions.h"

#include "KorvaltCore.Plugins/Text/TextFormatter.h"

namespace KorvaltCore::Tools::StringExtensions {

std::string SplitCamelCase(std::string_view input) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    std::string text = TextFormatter::AddSpaceBetweenCapitalLetters(input);
    // With nothing but white space, `npos` + 1 wraps to 0 and the whole text goes.
    text.erase(text.find_last_not_of(WhiteSpace) + 1);
    return text.erase(0, text.find_first_not_of(WhiteSpace));
}

}
