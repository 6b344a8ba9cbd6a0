/*
 * Appends a scale-up tween for one item behind another; `Do` starts from whatever scale the items
 * have, so `StartValues` belongs before it.
 */
#include "KorvaltCore.Game/Animations/ConsistentScaleAppearanceAnimation.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(ConsistentScaleAppearanceAnimation);
CONTENT_TYPE(ConsistentScaleAppearanceAnimationItem);

void ConsistentScaleAppearanceAnimation::Describe(Fields& fields) {
    fields("duration", duration);
    fields("ease", ease);
    fields("items", items);
}

Sequence ConsistentScaleAppearanceAnimation::Do(Sequence sequence, bool reverse) {
    if (reverse) {
        return sequence;
    }
    for (const Ref<Transform>& item : items) {
        if (const auto* options = item->GetComponent<ConsistentScaleAppearanceAnimationItem>()) {
            // A skipped item gets neither tween nor delay and keeps its scale, which is 0 after
            // `StartValues`.
            if (options->doNotAppearIf && options->doNotAppearIf()) {
                continue;
            }
            // With 0.15 s per item and 0.5 s before the second, the tweens start at 0 and 0.65 s.
            if (options->delayBeforeAppear > 0) {
                sequence.AppendInterval(options->delayBeforeAppear);
            }
        }
        sequence.Append(Tween::Scale(item, 1.0f, duration).Ease(ease));
    }
    return sequence;
}

void ConsistentScaleAppearanceAnimation::SetScales(float scale) {
    for (const Ref<Transform>& item : items) {
        item->SetLocalScale(scale);
    }
}

}
