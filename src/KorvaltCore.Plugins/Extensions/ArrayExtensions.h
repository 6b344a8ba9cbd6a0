#pragma once

#include "Core/Random.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <ranges>
#include <vector>

/// Where there is no element to return, these return a default-made one.
namespace KorvaltCore::Tools::ArrayExtensions {

template <class List>
using Item = std::ranges::range_value_t<List>;

struct AcceptAll {
    bool operator()(const auto&) const { return true; }
};

/// 0 for an empty list.
template <class List>
int RandomIndex(const List& list) {
    return ::Random::Range(0, static_cast<int>(std::size(list)));
}

template <class List>
Item<List> Random(const List& list) {
    return std::empty(list) ? Item<List>{} : list[RandomIndex(list)];
}

template <class List, class Filter>
Item<List> Random(const List& list, Filter filter) {
    std::vector<Item<List>> passed;
    std::ranges::copy_if(list, std::back_inserter(passed), filter);
    return Random(passed);
}

/// The element at half the count, halves to even: the middle of three is the third.
template <class List>
Item<List> Middle(const List& list) {
    return std::empty(list) ? Item<List>{} : list[Math::RoundToInt(static_cast<double>(std::size(list)) / 2)];
}

/// The first of the valid elements with the smallest value.
template <class List, class Selector, class Filter = AcceptAll>
Item<List> MinItem(const List& items, Selector selector, Filter isValid = {}) {
    Item<List> best{};
    float smallest = std::numeric_limits<float>::max();
    for (const auto& item : items) {
        if (!std::invoke(isValid, item)) {
            continue;
        }
        if (const auto value = static_cast<float>(std::invoke(selector, item)); value < smallest) {
            smallest = value;
            best = item;
        }
    }
    return best;
}

/// The first of the valid elements with the largest value.
template <class List, class Selector, class Filter = AcceptAll>
Item<List> MaxItem(const List& items, Selector selector, Filter isValid = {}) {
    return MinItem(items, [&](const auto& item) { return -static_cast<float>(std::invoke(selector, item)); }, isValid);
}

/// Asks the condition from the last element to the first.
template <class T, class Condition>
void RemoveBy(std::vector<T>& list, Condition condition) {
    for (auto i = std::ssize(list) - 1; i >= 0; --i) {
        if (condition(list[i])) {
            list.erase(list.begin() + i);
        }
    }
}

template <class List, class Function>
void ForEach(List&& list, Function action) {
    for (auto&& element : list) {
        action(element);
    }
}

/// Calls `action(element, index)`.
template <class List, class Function>
void ForEach(List&& list, Function action, bool reverse) {
    if (reverse) {
        for (int i = static_cast<int>(std::size(list)) - 1; i >= 0; --i) {
            action(list[i], i);
        }
    } else {
        for (int i = 0; i < static_cast<int>(std::size(list)); ++i) {
            action(list[i], i);
        }
    }
}

template <class T>
std::vector<T> ReverseNew(const std::vector<T>& list) {
    return {list.rbegin(), list.rend()};
}

/// Refills `target`, keeping its storage.
template <class Range, class T>
std::vector<T>& ToList(const Range& source, std::vector<T>& target) {
    target.assign(std::begin(source), std::end(source));
    return target;
}

}
