/*
 * Lifts one block at a time: of two equal entries, one stays and still blocks.
 */
#include "KorvaltCore.Game/Misc/ActionPermissionAuditor.h"

namespace KorvaltCore::Game {

void ActionPermissionAuditor::Remove(const BlockerKey& blocker) {
    if (const auto found = std::find(_blockers.begin(), _blockers.end(), blocker); found != _blockers.end()) {
        _blockers.erase(found);
    }
}

}
