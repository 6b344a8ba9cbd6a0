#pragma once

#include "KorvaltCore.Game/LevelSystem/LevelsCollections.h"
#include "KorvaltCore.Game/LevelSystem/LoopSelectors.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/SaveProperties/SaveKeys.h"

namespace KorvaltCore::Game {

/// Turns the saved level number into a level, brings that level into the game scene, and runs the scene's container.
/// There is one for the whole run of the app.
class LevelManager final : public Object {
public:
    /// Made, and bound in the static container, on first use.
    static LevelManager& instance();
    static bool initialized();
    static TheSignalSceneContext& onSceneStart();
    static TheSignalLevel& onLevelRun();

    LevelManager();

    void StartScene(SceneContext* context);
    void RunLevel();
    /// The next scene start plays this level, once, instead of the selector's choice.
    void RequestLevelToLoadNext(AssetReference reference) { _requestedLevel = std::move(reference); }

    int ConvertLevelNumToLoopedLevelNum(int levelNum) const { return ConvertLevelNumToLoopedLevelNum(levelNum, _loop); }
    /// -1, with an error, for a number beyond the story.
    int ConvertLevelNumToLoopedLevelNum(int levelNum, int loop) const;

    StoryLevelsCollection* collection() const { return _collection; }
    const std::vector<AssetReference>& levelsRef() const { return _collection->levelsRef(); }
    const std::vector<AssetReference>& loopableLevelsRef() const { return _loopableLevelsRef; }
    int count() const { return static_cast<int>(levelsRef().size()); }
    int loopableCount() const { return static_cast<int>(_loopableLevelsRef.size()); }

    /// Whether a level has ever been run.
    bool started() const { return _started; }
    SceneContext* sceneContext() const;
    Level* level() const;
    /// 1 is the story.
    int loop() const { return _loop; }
    int selectedLevelIndex() const { return _selectedLevelIndex; }
    /// The selected level's place in the story.
    int actualLevelIndex() const { return _actualLevelIndex; }
    bool runFromScene() const { return _runFromScene; }

    LevelNumSaveProperty levelNumSaveProperty;
    LevelPrevPlayedIndexSaveProperty levelPrevPlayedIndex;
    LevelPrevPlayedIndexWinSaveProperty levelPrevPlayedIndexWin;
    bool selectedRandomLevel = false;

private:
    int CalculateLoop();
    AssetReference SelectLevel();
    void LoadAndCreateLevel(const AssetReference& reference);
    void InstantiateLevel();
    void OnLevelInstantiated(SceneObject* object);

    std::unique_ptr<ILoopSelector> _loopSelector;
    Ref<StoryLevelsCollection> _collection;
    std::vector<AssetReference> _loopableLevelsRef;
    bool _started = false;
    Ref<SceneContext> _sceneContext;
    Ref<Level> _level;
    int _loop = 1;
    int _selectedLevelIndex = 0;
    int _actualLevelIndex = 0;
    bool _runFromScene = false;
    std::optional<AssetReference> _currLevelAR;
    std::optional<AssetReference> _prevLevelAR;
    std::optional<AssetReference> _requestedLevel;
};

}
