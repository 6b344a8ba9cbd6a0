/*
 * Picks one random delay at the start and uses it either for a timed destruction or for a
 * shrinking tween that destroys the object when it completes.
 */
#include "KorvaltCore.Plugins/Components/AutoDestroy.h"

#include "Core/Fields.h"
#include "KorvaltCore.Plugins/Extensions/VectorExtensions.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Tools {

CONTENT_TYPE(AutoDestroy);

void AutoDestroy::Describe(Fields& fields) {
    fields("destroyDelayMinMax", destroyDelayMinMax);
    fields("scaleDown", scaleDown);
    fields("scaleDownDuration", scaleDownDuration);
    fields("scaleDownEase", scaleDownEase);
}

void AutoDestroy::Start() {
    const float delay = VectorExtensions::RandomXY(destroyDelayMinMax);
    if (!scaleDown) {
        sceneObject()->Destroy(delay);
        return;
    }
    // The delay comes before the shrinking, so the two add up: 2 s and the default 0.35 s destroy
    // the object after 2.35 s.
    Tween::Scale(transform(), 0.0f, scaleDownDuration)
        .Ease(scaleDownEase)
        .Delay(delay)
        .Link(sceneObject())
        .OnComplete({this, [this] { sceneObject()->Destroy(); }});
}

}
