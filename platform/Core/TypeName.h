#pragma once

#include "Core/Object.h"

#include <string>
#include <string_view>
#include <typeinfo>

/// The full name of a type, namespaces and enclosing classes included. The type may be incomplete.
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr auto start = signature.find("T = ") + 4;
    return signature.substr(start, signature.size() - start - 1);
}

/// The full name of a type known at run time, as in `TypeName(typeid(*object))`.
std::string TypeName(const std::type_info& type);

/// A name without its namespaces and enclosing classes.
constexpr std::string_view SimpleName(std::string_view name) {
    const auto separator = name.rfind("::", name.find('<'));
    return separator == std::string_view::npos ? name : name.substr(separator + 2);
}

/// A class or interface as a run-time value, for code that looks for an object of that type without being a template.
struct TypeQuery {
    const std::type_info& type;
    std::string_view name;
    /// The object as that type, or null if it is not one.
    void* (*cast)(Object*);

    template <class T>
    static const TypeQuery& Of() {
        static const TypeQuery query{typeid(T), TypeName<T>(),
                                     [](Object* object) -> void* { return dynamic_cast<T*>(object); }};
        return query;
    }
};
