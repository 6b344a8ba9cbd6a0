/*
 * Labels and a slider that present the level. The number label is worked out once in Construct():
 * a bonus level comes first, then the plain running number, and the season and level pair appears
 * only with seasons on and total numbering off. The name label is filled in Start(), while the
 * slider moves only when SetProgress() is called.
 */
#include "KorvaltCore.Game/Views/UI/LevelDisplays.h"

#include "KorvaltCore.Game/Controllers/BonusLevelsController.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(LevelDisplay);
CONTENT_TYPE(LevelNameDisplay);
CONTENT_TYPE(LevelProgressDisplay);

void LevelDisplay::Describe(Fields& fields) {
    CoreView::Describe(fields);
    fields("_prefix", _prefix);
    fields("_prefixBonusLevel", _prefixBonusLevel);
    fields("_txtLevel", _txtLevel);
}

void LevelDisplay::Inject(Injector& inject) {
    CoreView::Inject(inject);
    inject(levelManager);
    // May stay empty, which Construct() treats as no bonus level playing.
    inject.Optional(bonusLevelsController);
}

void LevelDisplay::Construct() {
    if (bonusLevelsController && bonusLevelsController->isCurrLevelBonus()) {
        SetText(fmt::format("{0} {1}", _prefixBonusLevel, bonusLevelsController->bonusLevelIndex() + 1));
        return;
    }
    const auto& levels = GameCoreSettings::def()->levels;
    if (!levels.enableSeasons.value() || levels.useTotalLevelNumWithSeasons.value()) {
        // The saved number counts from 0, so 0 shows as 1. It is widened to 64 bits first, so
        // adding 1 cannot overflow a narrower type.
        SetText(fmt::format("{0} {1}", _prefix, std::int64_t{levelManager->levelNumSaveProperty.value()} + 1));
        return;
    }
    const StoryLevelsCollection* story = levelManager->collection();
    const int index = levelManager->actualLevelIndex();
    // Season index 1 and level index 4 read "2-5" after the prefix.
    SetText(
        fmt::format("{0} {1}-{2}", _prefix, story->GetSeasonIndex(index) + 1, story->GetLevelIndexInSeason(index) + 1));
}

void LevelNameDisplay::Describe(Fields& fields) {
    CoreView::Describe(fields);
    fields("_txtLevelName", _txtLevelName);
    fields("_upperCase", _upperCase);
}

void LevelNameDisplay::Inject(Injector& inject) {
    CoreView::Inject(inject);
    inject(level);
}

void LevelNameDisplay::Start() {
    std::string name = level->levelName();
    if (_upperCase) {
        // Changes ASCII letters only; the bytes of other UTF-8 characters pass through intact, so
        // accented letters keep their case.
        std::ranges::transform(name, name.begin(),
                               [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    }
    _txtLevelName->SetText(name);
}

void LevelProgressDisplay::Describe(Fields& fields) {
    CoreView::Describe(fields);
    fields("_slider", _slider);
}

}
