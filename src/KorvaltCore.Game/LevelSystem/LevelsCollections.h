#pragma once

#include "Content/AssetReference.h"
#include "KorvaltCore.Game/Module.h"

namespace KorvaltCore::Game {

/// A list of level templates.
class LevelsCollection : public Asset {
public:
    virtual const std::vector<AssetReference>& levelsRef() const = 0;
};

/// The story's level templates, in order.
class StoryLevelsCollection : public Asset {
public:
    virtual const std::vector<AssetReference>& levelsRef() const = 0;
    /// The levels that repeat once the story is over.
    virtual std::vector<AssetReference> GetLoopableLevelsRef() const = 0;
    /// These two throw unless the collection has seasons.
    virtual int GetSeasonIndex(int levelIndex) const;
    virtual int GetLevelIndexInSeason(int levelIndex) const;
};

/// A story in which every level loops.
class SimpleStoryLevelsCollection final : public StoryLevelsCollection {
public:
    void Describe(Fields& fields) override { fields("_levelsRef", _levelsRef); }

    const std::vector<AssetReference>& levelsRef() const override { return _levelsRef; }
    std::vector<AssetReference> GetLoopableLevelsRef() const override { return _levelsRef; }

private:
    std::vector<AssetReference> _levelsRef;
};

class StoryLevelsCollectionWithSeasons : public StoryLevelsCollection {
public:
    virtual std::vector<AssetReference> GetLevelRefsBySeason(std::string_view season) const = 0;
    virtual std::string GetSeasonForLevelIndex(int levelIndex) const = 0;
};

}
