/*
 * The game's way into the `ContentStore`, which throws on bad content. `Check` and `Load` turn
 * those errors into log entries and a plain result, while `Require` lets them through. Tables of
 * constants are kept out of asset loading.
 */
#include "Content/Resources.h"

#include "Content/ContentStore.h"
#include "Core/App.h"

namespace {

/// Tables of constants are neither assets nor templates.
bool IsTable(std::string_view path) {
    return path == "Palette" || path == "Layers";
}

Object* LoadOrLog(const std::string& path) {
    ContentStore& store = ContentStore::Get();
    Object* resource = nullptr;
    // A failed file was logged the first time, so it gives null here without a second report.
    if (!store.HasFailed(path)) {
        Log::Guard([&] { resource = &store.Load(path); });
    }
    return resource;
}

}

bool Resources::Exists(std::string_view path) {
    return ContentStore::Get().Locate(path).has_value();
}

std::vector<std::string> Resources::List(std::string_view folder) {
    // The set sorts the paths and merges a file found under several roots. "Props/Coin.json" is
    // listed as "Props/Coin".
    std::set<std::string> paths;
    for (const auto& root : App::Current().config().contentDirs) {
        std::error_code missing;
        // With the error code, a root that lacks the folder gives an empty range instead of
        // throwing.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, missing)) {
            if (entry.path().extension() == ".json") {
                paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

// A table passes if it parses and is a map; anything else has to load in full.
bool Resources::Check(std::string_view path) {
    if (!IsTable(path)) {
        return LoadOrLog(std::string(path)) != nullptr;
    }
    bool sound = false;
    Log::Guard([&] {
        ContentStore::Get().File(std::string(path)).Expect(Data::Kind::Map);
        sound = true;
    });
    return sound;
}

void* Resources::Require(std::string_view path, const TypeQuery& wanted) {
    void* match = IsTable(path) ? nullptr : ContentStore::Match(ContentStore::Get().Load(std::string(path)), wanted);
    if (!match) {
        throw DataError(fmt::format("{}.json: it holds no {}", path, SimpleName(wanted.name)));
    }
    return match;
}

void* Resources::Load(std::string_view path, const TypeQuery& wanted) {
    // Testing for the file first makes a missing one give null without a log entry or a remembered
    // failure.
    Object* resource = Exists(path) && !IsTable(path) ? LoadOrLog(std::string(path)) : nullptr;
    return resource ? ContentStore::Match(*resource, wanted) : nullptr;
}
