#pragma once

#include "KorvaltCore.Game/LevelSystem/LevelMarkers.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.Game/Models/StepModel.h"
#include "KorvaltCore.Game/Views/CoreView.h"

namespace KorvaltCore::Game {

class InitializeInOrderController;

/// The root of a level. It holds the state of the run, and is the only sender of the level signals.
class Level : public Implements<CoreView, IInitializable> {
public:
    static constexpr int ExecutionOrder = 10000;
    /// Ready comes after every other ordered start.
    static constexpr int ReadyOrder = 100000;

    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override;
    void Initialize() override;

    void Play();
    /// These three signal once; a revive lets `Win` or `Fail` complete the level again.
    void Finish();
    void Win();
    void Fail();
    void Next();
    void Restart();
    void Skip();
    /// Refused, with an error, if the id is the current stage's.
    void SetStage(ILevelStage* newStage);
    void ReachedStage(ILevelStage* newStage);

    bool storyLevel() const { return _storyLevel; }
    const std::string& levelName() const { return _levelName; }
    const std::shared_ptr<StepModel>& stepModel();
    LevelVisualBounds* visualBounds();
    LevelSeasonInfo* seasonInfo() const { return _seasonInfoCached.value(); }
    LevelBossInfo* bossInfo() const { return _bossInfoCached.value(); }
    ILevelStage* currentStage() const { return _currentStage; }

    bool started() const { return _started; }
    bool finished() const { return _finished; }
    bool completed() const { return _completed; }
    bool won() const { return _won; }
    bool failed() const { return _failed; }

private:
    void OnReady();

    Ref<InitializeInOrderController> initializeInOrderController;

    bool _storyLevel = true;
    std::string _levelName;
    std::shared_ptr<StepModel> _stepModel;
    Ref<LevelVisualBounds> _visualBoundsCached;
    CachedComponent<LevelSeasonInfo> _seasonInfoCached{this};
    CachedComponent<LevelBossInfo> _bossInfoCached{this};
    Ref<ILevelStage> _currentStage;
    bool _started = false;
    bool _finished = false;
    bool _completed = false;
    bool _won = false;
    bool _failed = false;
};

}
