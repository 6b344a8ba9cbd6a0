/*
 * Provides throwing defaults for the season lookups, so a collection without seasons need not
 * override them, and calling them there raises std::logic_error.
 */
#include "KorvaltCore.Game/LevelSystem/LevelsCollections.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(SimpleStoryLevelsCollection);

namespace {

constexpr const char* NotOverridden = "Override this method in inherit class.";

}

int StoryLevelsCollection::GetSeasonIndex(int) const {
    throw std::logic_error(NotOverridden);
}

int StoryLevelsCollection::GetLevelIndexInSeason(int) const {
    throw std::logic_error(NotOverridden);
}

}
