/*
 * Wraps common map operations, with `AddToList` relying on `GetList` to create the list for a new
 * key.
 */
#pragma once

#include <map>
#include <unordered_map>
#include <utility>

namespace KorvaltCore::Tools::DictionaryExtensions {

/// Stores an empty list first if the key is absent.
template <class Map>
typename Map::mapped_type& GetList(Map& dict, const typename Map::key_type& key) {
    return dict[key];
}

template <class Map>
void AddToList(Map& dict, const typename Map::key_type& key, typename Map::mapped_type::value_type value) {
    GetList(dict, key).push_back(std::move(value));
}

template <class Map>
void Set(Map& dict, const typename Map::key_type& key, typename Map::mapped_type value) {
    dict.insert_or_assign(key, std::move(value));
}

template <class Map>
void RemoveAllByValue(Map& dictionary, typename Map::mapped_type value) {
    // `value` is the function's own copy, so it outlives the erased entries even if the caller
    // passed one of them.
    std::erase_if(dictionary, [&](const auto& entry) { return entry.second == value; });
}

template <class K, class V>
bool IsNull(const std::pair<K, V>& pair) {
    // A real entry with a default key and a default value also counts as null.
    return pair.first == K{} && pair.second == V{};
}

}
