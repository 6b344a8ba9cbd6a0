#pragma once

#include "Core/Data.h"

#include <filesystem>

/// Choices that belong to the device and not to the player's progress, in "preferences.json" in the save folder. The
/// app owns it. A change is written at once.
///
///     Preferences& preferences = Preferences::Get();
///     const bool shown = preferences.GetInt("ShowMeter") > 0;
///     preferences.SetInt("ShowMeter", !shown);
class Preferences {
public:
    static Preferences& Get();
    Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);

private:
    std::filesystem::path _path;
    Data _values = Data::Map();
};
