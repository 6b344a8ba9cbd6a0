/*
 * Shows and hides a hint with two separate tweens: a fade on the canvas group and an endless pulse
 * stored under this component. The playing flag pairs Play with Stop, and Init must run first
 * because it supplies the group and the transform.
 */
#include "KorvaltCore.Plugins/Components/TutorialWobble.h"

#include "Core/Fields.h"
#include "KorvaltCore.Plugins/Extensions/ComponentExtensions.h"
#include "UI/UITween.h"

namespace KorvaltCore::Tools {

CONTENT_TYPE(TutorialWobble);

void TutorialWobble::Describe(Fields& fields) {
    fields("transformToWobble", transformToWobble);
}

void TutorialWobble::Init() {
    if (!transformToWobble) {
        transformToWobble = transform();
    }
    _group = ComponentExtensions::GetOrAddComponent<CanvasGroup>(this);
    _group->alpha = 0;
    sceneObject()->SetActive(false);
}

void TutorialWobble::Play() {
    constexpr float SmallestScale = 0.9f;
    // A second call while playing would stack another endless pulse.
    if (std::exchange(_playing, true)) {
        return;
    }
    Tween::Kill(_group); // a fade-out that is still running would hide it again
    sceneObject()->SetActive(true);
    UITween::Fade(_group, 1, duration).Unscaled();
    // Stop leaves the scale wherever the pulse was, so it is reset for the pulse to run between 1
    // and 0.9.
    transformToWobble->SetLocalScale(1);
    Tween::Scale(transformToWobble, SmallestScale, duration).Loops(Tween::Forever, LoopMode::Yoyo).Unscaled().Id(this);
}

void TutorialWobble::Stop() {
    // Also lets OnDestroy call this when nothing was ever played.
    if (!std::exchange(_playing, false)) {
        return;
    }
    Tween::Kill(this);
    // The object stays active until the fade ends, or it would vanish at once.
    UITween::Fade(_group, 0, duration).Unscaled().OnComplete({this, [this] { sceneObject()->SetActive(false); }});
}

}
