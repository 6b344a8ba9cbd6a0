#pragma once

#include "Content/Resources.h"
#include "Core/App.h"
#include "Core/Data.h"
#include "KorvaltCore.Game/Module.h"

namespace KorvaltCore::Game {

/// Says once that the game's content is damaged or incomplete, in the log and, with a window, in a box of the system's
/// own that waits for the player, and ends the game with a failure after this frame: without its content there is
/// nothing on the screen to play on with.
void StopForDamagedContent();

/// Reads the file of every settings class that the content has one for, so that a broken one stops the game before
/// play and not when it is first used, which may be deep into a game. A class with no file is not read: a game
/// authors the settings of only the features it uses. Throws a `DataError` that names the first broken file.
void ReadAllSettings();

/// The base of every settings asset.
class SettingsSO : public Asset {
protected:
    using Reader = void (*)();
    /// Enters a settings class, by the path of its file, for `ReadAllSettings`. Before `main`.
    static bool Register(std::string path, Reader read);
};

/// A settings class with one asset, at "Settings/" followed by its name.
template <class T>
class Settings : public SettingsSO {
public:
    /// The game reads its settings everywhere, so one that is missing or broken stops the game and throws a
    /// `DataError` that says why: that the file is missing, or the first fault in it or in what it refers to. It is
    /// not logged here, so that the one who catches it tells it once.
    static const Ref<T>& def() {
        Ref<T>& cached = App::Get<Cache>().cachedDefault;
        if (!cached) {
            const std::string path = Path();
            try {
                if (!Resources::Exists(path)) {
                    throw DataError(fmt::format("{}.json: the settings are missing", path));
                }
                cached = &Resources::Require<T>(path);
            } catch (const DataError&) {
                StopForDamagedContent();
                throw;
            }
        }
        return cached;
    }

protected:
    // Every settings class is made by its content type's factory, so this enters each one.
    Settings() { static_cast<void>(registered); }

private:
    struct Cache {
        Ref<T> cachedDefault;
    };

    static std::string Path() { return fmt::format("Settings/{}", SimpleName(TypeName<T>())); }

    static inline const bool registered = Register(Path(), [] { def(); });
};

/// Marks a settings class whose asset a game authors only if it uses the feature. It has no effect at run time.
struct DoNotAutoCreateSettingsAssetAttribute {};

}
