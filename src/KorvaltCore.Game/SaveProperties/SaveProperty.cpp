#include "KorvaltCore.Game/SaveProperties/SaveProperty.h"

#include "Services/SaveFile.h"

namespace KorvaltCore::Game {

namespace {

/// A number saved as one of these types may be read as another: the value's own reader says whether it fits, so a
/// whole number reads as a decimal, and a decimal as a whole number only if it is whole and in range.
bool IsNumberType(std::string_view type) {
    return type == "int" || type == "float" || type == "double";
}

}

bool SavePropertyBase::ReadStored(std::string_view type, const std::function<void(const Source&)>& parse) const {
    try {
        const auto entry = SaveFile::Get().Read(key());
        if (!entry) {
            return false;
        }
        const Source source{entry->value, fmt::format("Saved \"{}\":", key())};
        if (entry->type != type && !(IsNumberType(entry->type) && IsNumberType(type))) {
            source.Fail(fmt::format("expected {}, found {}", type, entry->type));
        }
        parse(source);
        return true;
    } catch (const DataError& error) {
        Log::Error(error.what());
        SaveFile::Get().ReportUnreadableValue(key());
        return false;
    }
}

void SavePropertyBase::WriteStored(std::string_view type, const Data& value) const {
    SaveFile::Get().Write(key(), type, value);
}

}
