/*
 * Maps class names and types to the functions that create them, filled by static initialisers and
 * looked up by the two `Create` functions.
 */
#include "Core/Describable.h"

#include "Core/TypeName.h"

#include <typeindex>

namespace {

struct Registry {
    std::unordered_map<std::string_view, ContentTypes::Factory> byName;
    std::unordered_map<std::type_index, ContentTypes::Factory> byType;
};

// Built on first use, because registrations run from static initialisers in several source files,
// whose order is not defined.
Registry& registry() {
    static Registry instance;
    return instance;
}

template <class Map, class Key>
std::unique_ptr<Describable> CreateFrom(const Map& factories, const Key& key) {
    const auto found = factories.find(key);
    return found == factories.end() ? nullptr : found->second();
}

}

bool ContentTypes::Register(std::string_view name, const std::type_info& type, Factory factory) {
    if (!registry().byName.emplace(SimpleName(name), factory).second) {
        // Thrown during static initialisation, this ends the program before `main`.
        throw std::logic_error(fmt::format("Two content types are named {}.", name));
    }
    return registry().byType.emplace(type, factory).second;
}

std::unique_ptr<Describable> ContentTypes::Create(std::string_view name) {
    return CreateFrom(registry().byName, name);
}

std::unique_ptr<Describable> ContentTypes::Create(const std::type_info& type) {
    return CreateFrom(registry().byType, std::type_index(type));
}
