/*
 * Holds a door's leaves shut by making their rigidbodies kinematic, which keeps physics from
 * swinging them, and releases them by undoing that.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/HingedDoor.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(HingedDoor);

void HingedDoor::Describe(Fields& fields) {
    fields("_doorRigidbodies", _doorRigidbodies);
    fields("_lockedAtStart", _lockedAtStart);
}

void HingedDoor::SetLocked(bool value) {
    // Remembers that someone has decided, so that Start doesn't put _lockedAtStart over an earlier
    // SetLocked(false).
    _hasBeenSet = true;
    for (const auto& leaf : _doorRigidbodies) {
        leaf->SetKinematic(value);
    }
}

void HingedDoor::Start() {
    if (!_hasBeenSet) { // a paid room's spot has opened it already
        SetLocked(_lockedAtStart);
    }
}

}
