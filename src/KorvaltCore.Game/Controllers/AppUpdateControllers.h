#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/SaveProperties/SaveKeys.h"

namespace KorvaltCore::Game {

/// Finds out whether the app was updated since its last run, and notes the running version for the next.
class LastRunAppVersionController final : public CoreController {
public:
    void Inject(Injector& inject) override { inject(lastRunAppVersionSaveProperty); }
    void Construct() override;

    bool isLastRunAppVersionLower() const { return _isLastRunAppVersionLower; }

private:
    Ref<LastRunAppVersionSaveProperty> lastRunAppVersionSaveProperty;

    bool _isLastRunAppVersionLower = false;
};

/// Backs the save file up after an update.
class SavesBackupController final : public CoreController {
public:
    void Inject(Injector& inject) override { inject(lastRunAppVersionController); }
    void Construct() override;

private:
    Ref<LastRunAppVersionController> lastRunAppVersionController;
};

/// After the update to one chosen version, moves a player who is further on back to a chosen level.
class ResetProgressOfLoopedLevelsController final : public CoreController {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

private:
    Ref<LastRunAppVersionController> lastRunAppVersionController;
    Ref<LevelNumSaveProperty> levelNumSaveProperty;
};

}
