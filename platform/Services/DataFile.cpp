#include "Services/DataFile.h"

#include "Core/Log.h"

#include <fstream>
#include <sstream>

std::optional<Data> DataFile::Read(const std::filesystem::path& path) {
    if (std::error_code error; !std::filesystem::exists(path, error)) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    try {
        return Data::Parse(text.str());
    } catch (const DataError& error) {
        Log::Warning("Cannot read {}: {}", path.string(), error.what());
        return std::nullopt;
    }
}

bool DataFile::Write(const std::filesystem::path& path, const Data& data) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::string draft = path.string() + ".new";
    std::ofstream file(draft);
    file << data.Dump() << '\n';
    file.close();
    if (file) {
        std::filesystem::rename(draft, path, error);
    }
    if (!file || error) {
        Log::Error("Cannot write {}", path.string());
        return false;
    }
    return true;
}
