#include "Services/Preferences.h"

#include "Core/App.h"
#include "Core/Math.h"
#include "Services/DataFile.h"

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
