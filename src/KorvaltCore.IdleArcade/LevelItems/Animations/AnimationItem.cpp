/*
 * Runs the play and stop cycle that concrete animations fill in, with `_isPlaying` as the shared
 * state and `defaultId()` as the handle for killing tweens.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Animations/AnimationItem.h"

namespace KorvaltCore::IdleArcade {

Sequence AnimationItem::Play(Sequence sequence) {
    if (_isPlaying && !resetByPlay()) {
        return {};
    }
    // Must come before the new sequence takes the same id, or it would kill that one too.
    Tween::Kill(defaultId());
    if (!sequence.IsActive()) {
        sequence = Sequence::Create();
    }
    sequence.Id(defaultId()).Link(this);
    sceneObject()->SetActive(true);
    _isPlaying = true;
    PlayInternal(sequence);
    if (stopOnComplete()) {
        sequence.OnComplete({this, &AnimationItem::Stop});
    }
    return sequence;
}

void AnimationItem::Stop() {
    // Clearing the flag first makes a repeated `Stop` do nothing.
    if (std::exchange(_isPlaying, false)) {
        Tween::Kill(defaultId());
        StopInternal();
    }
}

}
