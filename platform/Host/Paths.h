#pragma once

#include <filesystem>

/// The "content" folder in the nearest folder above the running program that has one.
std::filesystem::path ShippedContentDir();
