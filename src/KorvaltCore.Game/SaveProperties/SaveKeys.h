/*
 * Ties single values to their keys in the save file, each with the default that stands in when
 * nothing readable is stored. Loading a default does not write it, so a key stays absent until its
 * property is set or saved. Renaming a key leaves the value stored under the old one unread.
 */
#pragma once

#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.Game/SaveProperties/SaveProperty.h"

namespace KorvaltCore::Game {

/// The level that the player is on, from 0.
struct LevelNumSaveProperty final : TheSaveProperty<int> {
    LevelNumSaveProperty() : TheSaveProperty(KCStr::Level, 0) {}
};

struct LevelPrevPlayedIndexSaveProperty final : TheSaveProperty<int> {
    // Levels count from 0, so -1 cannot be mistaken for the first one.
    LevelPrevPlayedIndexSaveProperty() : TheSaveProperty(KCStr::LevelPrevPlayed, -1) {}
};

struct LevelPrevPlayedIndexWinSaveProperty final : TheSaveProperty<bool> {
    LevelPrevPlayedIndexWinSaveProperty() : TheSaveProperty(KCStr::LevelPrevPlayedWin, true) {}
};

struct MusicEnabledSaveProperty final : TheSaveProperty<bool> {
    MusicEnabledSaveProperty() : TheSaveProperty("Music", true) {}
};

struct SoundsEnabledSaveProperty final : TheSaveProperty<bool> {
    SoundsEnabledSaveProperty() : TheSaveProperty("Sounds", true) {}
};

struct HapticEnabledSaveProperty final : TheSaveProperty<bool> {
    HapticEnabledSaveProperty() : TheSaveProperty("Haptic", true) {}
};

struct GameComplexityTunerBiasSaveProperty final : TheSaveProperty<float> {
    GameComplexityTunerBiasSaveProperty() : TheSaveProperty("GameComplexityTunerBias", 1) {}
};

struct LastRunAppVersionSaveProperty final : SaveProperty<std::string> {
    std::string_view key() const override { return "LastRunAppVersion"; }
    // With nothing stored this is the running version, so a first run looks the same as a run
    // without an update.
    std::string defaultValue() const override;
};

/// Never read or set: the key holds the player's balance, a double, which the soft-currency model keeps.
struct SoftCurrencyAmountSaveProperty final : SaveProperty<int> {
    std::string_view key() const override { return KCStr::SoftCurrencyAmount; }
    int defaultValue() const override;
};

}
