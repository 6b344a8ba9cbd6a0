#pragma once

#include <filesystem>

/// The "content" folder in the nearest folder above the running program that has one.
std::filesystem::path ShippedContentDir();

/// The folder of that name among the user's application data. It need not exist yet.
std::filesystem::path UserDataDir(std::string_view name);
