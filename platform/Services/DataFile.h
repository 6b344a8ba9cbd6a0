#pragma once

#include "Core/Data.h"

#include <filesystem>

/// Small JSON files that services keep in the save folder.
namespace DataFile {

/// Empty if there is no such file, or, with a warning, if it cannot be read.
std::optional<Data> Read(const std::filesystem::path& path);
/// Replaces the file in one step, so that a kill leaves the old one or the new one. A failure is logged.
bool Write(const std::filesystem::path& path, const Data& data);

}
