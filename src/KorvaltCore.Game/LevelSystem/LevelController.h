#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/LevelSystem/LevelTime.h"

namespace KorvaltCore::Game {

class LevelManager;
class SceneLoader;

/// Times the level, saves the progress that its signals imply, and reloads the scene when it is over.
class LevelController final : public InSceneController {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    LevelTime time;

private:
    void FollowStoryProgress();
    void SaveOutcome();
    void AdvanceLevel();
    void Reload();

    Ref<SceneLoader> sceneLoader;
    Ref<LevelManager> levelManager;
    Ref<Level> level;
};

}
