/*
 * Holds all preferences in one map, read and checked once at construction. Getters answer from the
 * map; a setter changes it and then writes the whole map to the file. The device id shares the map
 * under a key of its own, the only one that holds text.
 */
#include "Services/Preferences.h"

#include "Core/App.h"
#include "Core/Math.h"

#include <fmt/format.h>

#include <limits>
#include <random>

namespace {

constexpr std::string_view DeviceIdKey = "DeviceId";

/// Whole numbers that fit an int, and the device id as text: all that `SetInt` and `deviceId` write.
void CheckPreferences(const Data& stored) {
    using Limits = std::numeric_limits<int>;
    if (!stored.Is(Data::Kind::Map)) {
        throw DataError("it is not an object");
    }
    for (std::size_t i = 0; i < stored.keys().size(); ++i) {
        const std::string& key = stored.keys()[i];
        const Data& value = stored.items()[i];
        // The key decides which type is required, so a number under the device id or a text under
        // another key rejects the whole file.
        if (key == DeviceIdKey ? !value.Is(Data::Kind::Text) : !IsWholeNumber(value, Limits::min(), Limits::max())) {
            throw DataError(fmt::format("\"{}\" holds {}", key, value.Dump()));
        }
    }
}

}

Preferences& Preferences::Get() {
    return App::Get<Preferences>();
}

// `_values` is read through `_file`, so `_file` must stay declared before it in the class.
Preferences::Preferences()
    : _file(App::Current().config().saveDir / "preferences.json"),
      _values(_file.Read(CheckPreferences).value_or(Data::Map())) {}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Data* value = _values.Find(key);
    // A key that holds text, such as the device id, gives the fallback like a missing one.
    return value && value->Is(Data::Kind::Number) ? Math::TruncateToInt(value->number()) : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    // Setting the value that is already stored does not touch the disk.
    if (const Data* old = _values.Find(key); !old || *old != Data(value)) {
        _file.Write(_values.Set(key, value));
    }
}

std::string Preferences::deviceId() {
    if (const std::string& given = App::Current().config().deviceId; !given.empty()) {
        return given;
    }
    // An empty stored id counts as none and is replaced by a new one.
    if (const Data* kept = _values.Find(DeviceIdKey); kept && !kept->text().empty()) {
        return kept->text();
    }
    // Not the app's seeded random: that one is the same on every machine.
    std::random_device entropy;
    // Two draws, each padded to eight hex digits, give an id of at least 16 characters.
    std::string made = fmt::format("{:08x}{:08x}", entropy(), entropy());
    _file.Write(_values.Set(DeviceIdKey, made));
    return made;
}
