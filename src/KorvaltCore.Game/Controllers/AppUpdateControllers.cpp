/*
 * Reacts to an app update: the saved last-run version is compared with the running one, then the
 * save is backed up and the level number may be moved back. The last two controllers read the
 * result in their own Construct, and it is false until LastRunAppVersionController has
 * constructed, so that one must come first.
 */
#include "KorvaltCore.Game/Controllers/AppUpdateControllers.h"

#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/Misc/AppVersion.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "Services/SaveFile.h"

namespace KorvaltCore::Game {

void LastRunAppVersionController::Construct() {
    // Compared before the property is overwritten below; the other way round, the two versions
    // would be equal and no update would be noticed.
    _isLastRunAppVersionLower =
        AppVersion::Compare(lastRunAppVersionSaveProperty->value(), AppVersion::version()) == AppVersion::LOWER;
    lastRunAppVersionSaveProperty->SetValue(AppVersion::version());
}

void SavesBackupController::Construct() {
    if (lastRunAppVersionController->isLastRunAppVersionLower()) {
        Log::Info("Last run version is lower. Creating backup...");
        SaveFile::Get().CreateBackup();
    }
}

void ResetProgressOfLoopedLevelsController::Inject(Injector& inject) {
    inject(lastRunAppVersionController);
    inject(levelNumSaveProperty);
}

void ResetProgressOfLoopedLevelsController::Construct() {
    if (!lastRunAppVersionController->isLastRunAppVersionLower()) {
        Log::Info("No need to reset progress.");
        return;
    }
    const auto& levels = GameCoreSettings::def()->levels;
    if (AppVersion::Compare(AppVersion::version(), levels.resetProgressForAppVersion.value()) != AppVersion::EQUAL) {
        Log::Error("Reset progress for app version in GameCoreSettings is not the same. Set correct version or disable "
                   "the feature");
        return;
    }

    Log::Info("Resetting progress for looped levels...");
    // The setting counts levels from 1, the saved number from 0: a setting of 51 gives 50, so a
    // saved 80 becomes 50 and a saved 30 stays. A setting of 0 gives -1 and is refused.
    const int target = levels.resetProgressToLevel.value() - 1;
    if (target < 0 || target > LevelManager::instance().count()) {
        Log::Error("Can't reset to level {0}. It isn't levels' range.", target);
    } else if (target >= levelNumSaveProperty->value()) {
        Log::Info("Didn't reset levels, curr level is lower.");
    } else {
        levelNumSaveProperty->SetValue(target);
        Log::Info("Resetting is done.");
    }
}

}
