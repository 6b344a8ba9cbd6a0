/*
 * Plays and stops the animation that draws attention to a spot.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractSpot.h"

#include "KorvaltCore.IdleArcade/LevelItems/Animations/AnimationItem.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(InteractSpot);

void InteractSpot::Describe(Fields& fields) {
    fields("_visual", _visual);
    fields("_collider", _collider);
    fields("_spot", _spot);
    fields("_attractAnimation", _attractAnimation);
}

void InteractSpot::PlayAttract() {
    // The animation is optional; a spot without one ignores both calls, so callers need not check.
    if (_attractAnimation) {
        _attractAnimation->Play();
    }
}

void InteractSpot::StopAttract() {
    if (_attractAnimation) {
        _attractAnimation->Stop();
    }
}

}
