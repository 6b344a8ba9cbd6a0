/*
 * Scales a transform up and back in two equal halves, ending where it began so that it can loop
 * without a jump.
 */
#include "KorvaltCore.Plugins/Animations/PulseAnimations.h"

#include "Scene/SceneObject.h"

namespace KorvaltCore::Tools::PulseAnimations {

Sequence PulseScaleDefault(Transform* transform, float fromScale, float toScale, float duration) {
    // Drops any scale left by an interrupted pulse.
    transform->SetLocalScale(fromScale);
    return Sequence::Create()
        .Id(transform)
        .Link(transform->sceneObject())
        .Append(Tween::Scale(transform, toScale, duration / 2).Id(transform))
        .Append(Tween::Scale(transform, fromScale, duration / 2).Id(transform));
}

}
