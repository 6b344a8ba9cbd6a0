/*
 * Picks a theme for the scene at start-up, makes a private copy of it, applies it and then tells
 * the scene's appliers. The level's own theme wins over the list. Dispose undoes the work through
 * the same copy.
 */
#include "KorvaltCore.Game/Controllers/LevelThemeController.h"

#include "Injection/Container.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/LevelSystem/LevelMarkers.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Plugins/Extensions/NumberExtensions.h"

namespace KorvaltCore::Game {

int LevelThemeController::ThemeIndex(int levelNum) {
    const auto& settings = GameCoreSettings::def()->themes;
    // Checked when the settings load too; a value set at run time can still be wrong.
    const int step = settings.levelThemesStep.value();
    if (step <= 0) {
        Log::Error("levelThemesStep must be above 0, not {}; the first theme stands.", step);
        return 0;
    }
    // With a step of 3 and four themes, levels 0 to 2 get index 0, levels 3 to 5 get index 1, and
    // level 12 gives 12 / 3 = 4, which wraps back to 0.
    return Tools::NumberExtensions::Repeat(levelNum / step, static_cast<int>(settings.themes.size()));
}

void LevelThemeController::Inject(Injector& inject) {
    Implements::Inject(inject);
    inject(levelNum);
    inject(appliers);
    inject(container);
}

void LevelThemeController::Initialize() {
    const auto& themes = GameCoreSettings::def()->themes.themes;
    const int index = ThemeIndex(levelNum->value());
    const auto* own = level->GetComponent<LevelTheme>();
    // The size test keeps index 0 from being read out of an empty list.
    const KCTheme* original = own && own->theme                         ? own->theme.get()
                              : index < static_cast<int>(themes.size()) ? themes[index].get()
                                                                        : nullptr;
    if (!original) {
        Log::Error("There is no theme for level {}: list themes, or give the level a LevelTheme.", levelNum->value());
        return;
    }
    // A copy, so that the theme may keep what it changes for this scene alone.
    _theme.reset(static_cast<KCTheme*>(ContentTypes::Create(typeid(*original)).release()));
    // Fields come first, so that the copying cannot overwrite what injection sets, and both must
    // be done before Apply uses the theme.
    CopyFields(*_theme, *original, {});
    container->Inject(*_theme);
    _theme->Apply();
    for (const auto& applier : appliers) {
        applier->Apply(index);
    }
}

void LevelThemeController::Dispose() {
    // Null if Initialize found no theme and left early.
    if (_theme) {
        _theme->Dispose();
    }
}

}
