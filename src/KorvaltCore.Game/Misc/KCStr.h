/*
 * Holds the shared ids as compile-time text, so that both sides of a lookup spell them alike. Each
 * constant has the same text as its name.
 */
#pragma once

namespace KorvaltCore::Game {

/// The framework's ids: hub, scene, state and window names, save keys and resource ids.
struct KCStr {
    // These are plain pointers: == between two of them compares addresses, so compare through
    // std::string or std::string_view when the text matters.
    static constexpr const char* Default = "Default";
    static constexpr const char* GameScene = "GameScene";
    // SceneLoader asks for its signal hub under this id, so the hub must be bound under the same
    // text.
    static constexpr const char* Project = "Project";
    static constexpr const char* Scene = "Scene";
    static constexpr const char* Main = "Main";
    static constexpr const char* Level = "Level";
    static constexpr const char* BonusLevel = "BonusLevel";
    static constexpr const char* FakeAds = "FakeAds";
    static constexpr const char* NoInternet = "NoInternet";
    static constexpr const char* Notice = "Notice";
    // An id used as a save key must keep its text, or values stored under the old text are no
    // longer found.
    static constexpr const char* LevelPrevPlayed = "LevelPrevPlayed";
    static constexpr const char* LevelPrevPlayedWin = "LevelPrevPlayedWin";
    static constexpr const char* SoftCurrencyAmount = "SoftCurrencyAmount";
    static constexpr const char* VFX = "VFX";
    static constexpr const char* Gem = "Gem";
    static constexpr const char* Gems = "Gems";
    static constexpr const char* GemVFX = "GemVFX";
    static constexpr const char* SoftCurrency3D = "SoftCurrency3D";
    // SceneLoader receives the current scene's name under this id, and Restart loads that name
    // again.
    static constexpr const char* CurrSceneName = "CurrSceneName";
    static constexpr const char* EngineEventProvider = "EngineEventProvider";
    static constexpr const char* BoosterEarn = "BoosterEarn";
    static constexpr const char* Revive = "Revive";
    static constexpr const char* Start = "Start";
    static constexpr const char* Play = "Play";
    static constexpr const char* End = "End";
    static constexpr const char* Fail = "Fail";
    static constexpr const char* Win = "Win";
    static constexpr const char* LevelWin = "LevelWin";
    static constexpr const char* LevelBonusWin = "LevelBonusWin";
    static constexpr const char* LevelFail = "LevelFail";
    static constexpr const char* Gameplay = "Gameplay";
    static constexpr const char* UserSettings = "UserSettings";
};

}
