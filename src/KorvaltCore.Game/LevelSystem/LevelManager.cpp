/*
 * Chooses the level for a scene and runs it. StartScene is the entry: it stores the context and
 * works out the loop first, because the selectors and the number conversion depend on it. A level
 * already placed in the scene runs directly; otherwise a requested or selected reference is
 * loaded, instantiated under the context and passed to RunLevel. Loading and instantiating report
 * through callbacks, so the new level may not be there yet when StartScene returns.
 */
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"

#include "Injection/Context.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"

namespace KorvaltCore::Game {

namespace {

// Kept apart from the manager, so that subscribing does not itself create a LevelManager.
struct ManagerSignals {
    TheSignalSceneContext onSceneStart;
    TheSignalLevel onLevelRun;
};

std::unique_ptr<ILoopSelector> CreateSelector(LoopType type) {
    if (type == LoopType::RandomAfterFirst) {
        return std::make_unique<RandomLoopAfterFirstLoop>();
    }
    if (type != LoopType::Repeat) {
        Log::Error("Unknown type for loop type: {0}. Set Repeat Loop", static_cast<int>(type));
    }
    return std::make_unique<RepeatLoop>();
}

}

LevelManager& LevelManager::instance() {
    return App::Get<LevelManager>();
}
bool LevelManager::initialized() {
    return App::Find<LevelManager>() != nullptr;
}
TheSignalSceneContext& LevelManager::onSceneStart() {
    return App::Get<ManagerSignals>().onSceneStart;
}
TheSignalLevel& LevelManager::onLevelRun() {
    return App::Get<ManagerSignals>().onLevelRun;
}

// Members are initialized in the order of their declaration, so _collection has to stay declared
// before _loopableLevelsRef, which is filled from it. The loopable list is fetched once and kept
// for the manager's lifetime.
LevelManager::LevelManager()
    : _loopSelector(CreateSelector(GameCoreSettings::def()->levels.levelsLoop.value())),
      _collection(GameCoreSettings::def()->levels.storyLevelsCollection),
      _loopableLevelsRef(_collection->GetLoopableLevelsRef()) {
    Container& container = Container::Static();
    container.BindInstance(this);
    container.BindInstance(&levelNumSaveProperty);
    container.BindInstance(&levelPrevPlayedIndex);
    container.BindInstance(&levelPrevPlayedIndexWin);
}

SceneContext* LevelManager::sceneContext() const {
    return _sceneContext;
}

Level* LevelManager::level() const {
    return _level;
}

void LevelManager::StartScene(SceneContext* context) {
    _sceneContext = context;
    _loop = CalculateLoop();
    Log::Info("Levels loop: {0}", _loop);
    onSceneStart().Dispatch(context);

    if (Level* placed = Scenes::Get().FindComponent<Level>()) {
        _level = placed;
        _runFromScene = true;
        RunLevel();
        return;
    }
    // Taking the request clears it, so it serves one start. A scene with a placed level returns
    // before this and leaves the request for a later start.
    const std::optional<AssetReference> requested = std::exchange(_requestedLevel, std::nullopt);
    LoadAndCreateLevel(requested ? *requested : SelectLevel());
}

int LevelManager::CalculateLoop() {
    const int levelNum = levelNumSaveProperty.value();
    if (levelNum < count() || loopableCount() == 0) { // with nothing to loop, the story's last level repeats
        return 1;
    }
    // Numbers count from 0. With 10 story levels and 4 loopable ones, number 10 gives 1 / 4 + 1 =
    // 1.25, so loop 2; 13 gives exactly 2; 14 gives 2.25, so loop 3. The 1.0 keeps the division
    // from being an integer one.
    return Math::CeilToInt((levelNum - count() + 1.0) / loopableCount() + 1);
}

AssetReference LevelManager::SelectLevel() {
    if (count() == 0) {
        return {};
    }
    // The index points into the story in loop 1 and into the loopable list after that.
    _selectedLevelIndex = _loopSelector->GetIndex(*this);
    if (_loop == 1) {
        _actualLevelIndex = _selectedLevelIndex;
        return levelsRef()[_selectedLevelIndex];
    }
    const AssetReference& reference = _loopableLevelsRef[_selectedLevelIndex];
    const auto inStory = std::ranges::find(levelsRef(), reference);
    // -1 marks a loopable level that is not part of the story. If the story lists a level twice,
    // the first place counts.
    _actualLevelIndex = inStory == levelsRef().end() ? -1 : static_cast<int>(inStory - levelsRef().begin());
    return reference;
}

void LevelManager::LoadAndCreateLevel(const AssetReference& reference) {
    if (!reference.IsValid()) {
        Log::Error("Is not valid runtime key.");
        return;
    }
    // On the first call the previous reference is empty, so the comparison below fails and the
    // level is loaded.
    _prevLevelAR = std::exchange(_currLevelAR, reference);
    if (_currLevelAR == _prevLevelAR) {
        Log::Info("[LevelLoader] Same level. Start instantiating...");
        InstantiateLevel();
        return;
    }
    Log::Info("[LevelLoader] Start loading...");
    reference.Load({_sceneContext, [this](const SceneObject* loaded) {
                        if (loaded) {
                            Log::Info("[LevelLoader] Loading complete. Start instantiating...");
                            InstantiateLevel();
                        }
                    }});
}

void LevelManager::InstantiateLevel() {
    if (_currLevelAR) { // always, once a level has been asked for
        _currLevelAR->Instantiate(_sceneContext->transform(), {this, &LevelManager::OnLevelInstantiated});
    }
}

void LevelManager::OnLevelInstantiated(SceneObject* object) {
    if (!object) {
        return;
    }
    Log::Info("[LevelLoader] Instantiating complete.");
    // The old level is held here because _level must already point to the new one when RunLevel
    // uses it.
    const Ref<Level> previous = std::exchange(_level, object->GetComponent<Level>());
    try {
        RunLevel();
    } catch (const std::exception& error) { // as in the scene's own start: the level's content cannot be put together
        Log::Error("{}", error.what());
        StopForDamagedContent();
        return;
    }
    // The old instance goes only after the new level has run, and only if it came from a different
    // reference.
    if (previous && _prevLevelAR && _prevLevelAR != _currLevelAR) {
        AssetReference::ReleaseInstance(previous->sceneObject());
        _prevLevelAR.reset();
    }
}

void LevelManager::RunLevel() {
    // The level's installers have to be in the context before Run, which puts the container
    // together from them.
    for (Installer* installer : _level->GetComponents<Installer>()) {
        _sceneContext->installers.emplace_back(installer);
    }
    _sceneContext->Run();
    _started = true;
    onLevelRun().Dispatch(_level);
}

int LevelManager::ConvertLevelNumToLoopedLevelNum(int levelNum, int loop) const {
    if (levelNum > count()) {
        Log::Error("levelNum should be less count.");
        return -1;
    }
    // With 4 loopable levels, number 3 in loop 3 becomes 3 + 4 * 2 = 11; in loop 1 a number stays
    // as it is.
    return Math::TruncateToInt(levelNum + loopableCount() * (loop - 1.0));
}

}
