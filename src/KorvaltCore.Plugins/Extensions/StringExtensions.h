#pragma once

#include <string>
#include <string_view>

namespace KorvaltCore::Tools::StringExtensions {

/// "CoffeeTable" gives "Coffee Table".
std::string SplitCamelCase(std::string_view input);

}
