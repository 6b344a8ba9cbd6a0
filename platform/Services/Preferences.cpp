#include "Services/Preferences.h"

#include "Core/App.h"
#include "Core/Math.h"
#include "Services/DataFile.h"

#include <fmt/format.h>

#include <random>

Preferences& Preferences::Get() {
    return App::Get<Preferences>();
}

Preferences::Preferences() : _path(App::Current().config().saveDir / "preferences.json") {
    if (auto stored = DataFile::Read(_path); stored && stored->Is(Data::Kind::Map)) {
        _values = std::move(*stored);
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Data* value = _values.Find(key);
    return value && value->Is(Data::Kind::Number) ? Math::TruncateToInt(value->number()) : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    if (const Data* old = _values.Find(key); !old || *old != Data(value)) {
        DataFile::Write(_path, _values.Set(key, value));
    }
}

std::string Preferences::deviceId() {
    if (const std::string& given = App::Current().config().deviceId; !given.empty()) {
        return given;
    }
    if (const Data* kept = _values.Find("DeviceId"); kept && !kept->text().empty()) {
        return kept->text();
    }
    // Not the app's seeded random: that one is the same on every machine.
    std::random_device entropy;
    std::string made = fmt::format("{:08x}{:08x}", entropy(), entropy());
    DataFile::Write(_path, _values.Set("DeviceId", made));
    return made;
}
