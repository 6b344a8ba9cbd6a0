#pragma once

#include "Core/Describable.h"
#include "Core/TypeName.h"
#include "Scene/ComponentSearch.h"

#include <string>
#include <string_view>
#include <vector>

/// Assets and templates by path: the file's place under the content folder, without ".json". Each is read once and
/// kept until the app ends. A broken file is logged once, with the place of the fault, and then reads as missing;
/// `Require` throws the fault instead.
///
///     auto* settings = Resources::Load<JoystickSettings>("Settings/JoystickSettings");
///     auto* crate = Resources::Load<ProductView>("Templates/Crate"); // a component of the template's root
///     Instantiate(crate, transform());
namespace Resources {

bool Exists(std::string_view path);
/// The paths of all files in and below a folder, sorted. An empty name lists everything.
std::vector<std::string> List(std::string_view folder);
/// Reads a file of any kind, logging what is wrong with it. False if anything is.
bool Check(std::string_view path);

void* Load(std::string_view path, const TypeQuery& wanted);

/// An asset, a template's root object, or a component of that root. Null if the path holds no such thing.
template <class T>
T* Load(std::string_view path) {
    return static_cast<T*>(Load(path, TypeQuery::Of<T>()));
}

/// Like `Load`, for what cannot be done without: it throws a `DataError` that says what is wrong, where `Load` logs it,
/// so that the one who catches it tells it once.
void* Require(std::string_view path, const TypeQuery& wanted);

template <class T>
T& Require(std::string_view path) {
    return *static_cast<T*>(Require(path, TypeQuery::Of<T>()));
}

/// Everything of that type in and below a folder, in the order of their paths.
template <class T>
std::vector<T*> LoadAll(std::string_view folder) {
    std::vector<T*> found;
    for (const std::string& path : List(folder)) {
        if (T* resource = Load<T>(path)) {
            found.push_back(resource);
        }
    }
    return found;
}

}
