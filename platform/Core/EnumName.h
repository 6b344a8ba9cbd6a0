#pragma once

#include "Core/TypeName.h"

#include <array>
#include <utility>

/// Enumerators are known by name if their value is at least 0 and below this.
inline constexpr std::size_t NamedEnumValues = 40;

/// The name of an enumerator, or nothing if the value has none.
template <auto Value>
constexpr std::string_view EnumeratorName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view name = signature.substr(signature.find_last_of(":) ") + 1);
    return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name.substr(0, name.size() - 1);
}

/// The names of a scoped enumeration, indexed by value.
template <class Enum>
inline constexpr auto EnumNames = []<std::size_t... Values>(std::index_sequence<Values...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}(std::make_index_sequence<NamedEnumValues>());

template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < NamedEnumValues ? EnumNames<Enum>[index] : std::string_view();
}
