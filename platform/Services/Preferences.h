#pragma once

#include "Core/Data.h"
#include "Services/DataFile.h"

/// Choices that belong to the device and not to the player's progress, in "preferences.json" in the save folder. The
/// app owns it. A change is written at once. A damaged file is kept aside with a warning, and every choice is back at
/// its default: nothing of the player's progress lives here.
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

    /// The host's device id if it gives one, else this install's own: made at random on first use and kept here, so it
    /// stays the same from run to run and differs from machine to machine.
    std::string deviceId();

private:
    DataFile _file;
    Data _values;
};
