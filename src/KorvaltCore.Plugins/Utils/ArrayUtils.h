#pragma once

#include <algorithm>
#include <vector>

namespace KorvaltCore::Tools::ArrayUtils {

template <class T>
std::vector<T> Concat(std::vector<T> x, const std::vector<T>& y) {
    x.insert(x.end(), y.begin(), y.end());
    return x;
}

/// Pads with default-made entries. A count below 0 clears the list.
template <class T>
std::vector<T>& Resize(std::vector<T>& list, int newCount) {
    list.resize(std::max(newCount, 0));
    return list;
}

}
