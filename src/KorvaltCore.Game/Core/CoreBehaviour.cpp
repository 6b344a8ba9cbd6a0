/*
 * Guards destruction with one flag, set by Destroy or by OnDestroy, whichever comes first.
 */
#include "KorvaltCore.Game/Core/CoreBehaviour.h"

namespace KorvaltCore::Game {

void CoreBehaviour::Destroy(float t) {
    if (!std::exchange(isDestroyed, true)) {
        sceneObject()->Destroy(t);
    }
}

void CoreBehaviour::OnDestroy() {
    onDestroy.Dispatch();
    onDestroy.OffAll();
    isDestroyed = true;
}

}
