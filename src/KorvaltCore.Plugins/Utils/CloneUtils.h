#pragma once

#include "Core/Fields.h"

namespace KorvaltCore::Tools::CloneUtils {

/// A deep copy of the fields that the object describes, made through their written form. Null for null.
template <class T>
std::unique_ptr<T> CloneJson(const T* source) {
    if (!source) {
        return nullptr;
    }
    auto copy = std::make_unique<T>();
    FromData(ToData(*source), *copy);
    return copy;
}

}
