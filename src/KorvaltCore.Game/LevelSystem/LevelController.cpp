/*
 * Follows the level's signals to time the run, save progress and reload the scene. Construct
 * subscribes timing and reloading for any level, and adds the saving handlers for story levels
 * alone. It reads the injected level to decide, so Inject must have run.
 */
#include "KorvaltCore.Game/LevelSystem/LevelController.h"

#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/LevelSystem/SceneLoader.h"

namespace KorvaltCore::Game {

namespace Signals = KCSgnl::LevelSignals;

void LevelController::Inject(Injector& inject) {
    InSceneController::Inject(inject);
    inject(sceneLoader);
    inject(levelManager);
    inject(level);
}

void LevelController::Construct() {
    hub->Get<Signals::Ready>().On(this, [this] {
        // The saved number counts from 0 and the log from 1. Widening before the addition keeps
        // the largest int from overflowing.
        Log::Info("[Level] Starting level: <b>{0}</b>", std::int64_t(levelManager->levelNumSaveProperty.value()) + 1);
        time.RecordToInitialize();
    });
    hub->Get<Signals::Play>().On(this, [this] { time.RecordToPlay(); });
    hub->Get<Signals::Finish>().On(this, [this] { time.RecordToFinish(); });
    hub->Get<Signals::Win>().On(this, [this] {
        time.RecordToEnd();
        time.Log();
    });
    hub->Get<Signals::Fail>().On(this, [this] { time.RecordToEnd(); });
    hub->Get<Signals::Next>().On(this, &LevelController::Reload);
    hub->Get<Signals::Restart>().On(this, &LevelController::Reload);
    hub->Get<Signals::Skip>().On(this, &LevelController::Reload);

    if (level->storyLevel()) {
        FollowStoryProgress();
    }
}

void LevelController::FollowStoryProgress() {
    // Win is where a won level moves the number on; Next only saves the outcome again, so one win
    // advances by one.
    hub->Get<Signals::Win>().On(this, [this] {
        SaveOutcome();
        AdvanceLevel();
    });
    hub->Get<Signals::Fail>().On(this, &LevelController::SaveOutcome);
    hub->Get<Signals::Next>().On(this, &LevelController::SaveOutcome);
    hub->Get<Signals::Restart>().On(this, &LevelController::SaveOutcome);
    hub->Get<Signals::Skip>().On(this, [this] {
        AdvanceLevel();
        // A skipped level counts as won, so that RandomLoopAfterFirstLoop draws another instead of
        // repeating it.
        levelManager->levelPrevPlayedIndexWin.SetValue(true);
    });
}

void LevelController::SaveOutcome() {
    levelManager->levelPrevPlayedIndexWin.SetValue(level->won());
}

void LevelController::AdvanceLevel() {
    LevelNumSaveProperty& levelNum = levelManager->levelNumSaveProperty;
    // Adding 1.0 makes the sum a double, so it cannot overflow an int before the conversion.
    levelNum.SetValue(Math::TruncateToInt(levelNum.value() + 1.0));
}

void LevelController::Reload() {
    sceneLoader->Load(sceneLoader->currSceneName);
}

}
