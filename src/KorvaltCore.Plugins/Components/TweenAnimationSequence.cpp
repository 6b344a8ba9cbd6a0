/*
 * Joins the authored tweens at the start into one looping sequence, in list order, linked to this
 * component.
 */
#include "KorvaltCore.Plugins/Components/TweenAnimationSequence.h"

#include "Core/Fields.h"

namespace KorvaltCore::Tools {

CONTENT_TYPE(TweenAnimationSequence);

void TweenAnimationSequence::Describe(Fields& fields) {
    fields("_animations", _animations);
    fields("_loops", _loops);
}

void TweenAnimationSequence::Start() {
    const Sequence sequence = Sequence::Create().Loops(_loops).Link(this);
    // The list must hold no empty entries, as none is skipped.
    for (const auto& animation : _animations) {
        sequence.Append(animation->GetTween());
    }
}

}
