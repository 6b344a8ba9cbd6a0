#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Misc/ActionPermissionAuditor.h"

namespace KorvaltCore::Game {

/// Stops game time while anyone holds a pause, and eases it back afterwards. It outlives scenes, and so does a pause.
class PauseController final : public CoreController {
public:
    void Pause(BlockerKey pauserId);
    void Resume(const BlockerKey& pauserId);
    bool paused() const { return _permissionAuditor.hasBlockers(); }

    TheSignal<> onPause;
    TheSignal<> onResume;

private:
    ActionPermissionAuditor _permissionAuditor;
};

}
