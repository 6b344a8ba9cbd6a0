#include "KorvaltCore.Game/SaveProperties/SaveProperty.h"

#include "Services/SaveFile.h"

namespace KorvaltCore::Game {

bool SavePropertyBase::ReadStored(std::string_view type, const std::function<void(const Source&)>& parse) const {
    try {
        const auto entry = SaveFile::Get().Read(key());
        if (!entry) {
            return false;
        }
        const Source source{entry->value, fmt::format("Saved \"{}\":", key())};
        if (entry->type != type) {
            source.Fail(fmt::format("expected {}, found {}", type, entry->type));
        }
        parse(source);
        return true;
    } catch (const DataError& error) {
        Log::Error(error.what());
        return false;
    }
}

void SavePropertyBase::WriteStored(std::string_view type, const Data& value) const {
    SaveFile::Get().Write(key(), type, value);
}

}
