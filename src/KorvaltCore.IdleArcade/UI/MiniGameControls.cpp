/*
 * Scales the progress slider between zero and its authored size. `Construct` must run before
 * `Show`, as it records the size to return to. Both directions share one tween id, so the latest
 * call wins.
 */
#include "KorvaltCore.IdleArcade/UI/MiniGameControls.h"

#include "Tweening/Ease.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(ButtonExitMiniGame);
CONTENT_TYPE(FastForwardMiniGameProgressSlider);

namespace {

constexpr float ScaleSeconds = 0.5f;

}

void FastForwardMiniGameProgressSlider::Describe(Fields& fields) {
    CoreUIView::Describe(fields);
    fields("_slider", _slider);
}

void FastForwardMiniGameProgressSlider::Construct() {
    sceneObject()->SetActive(false);
    // Read before the scale is set to 0, or `Show` would grow to nothing. Only x is kept, which
    // assumes an even scale.
    _originScale = transform()->localScale().x;
    transform()->SetLocalScale(0);
}

void FastForwardMiniGameProgressSlider::Show() {
    // Also stops a running `Hide`, whose completion would otherwise deactivate the slider just
    // shown.
    Tween::Kill(this);
    sceneObject()->SetActive(true);
    Tween::Scale(transform(), _originScale, ScaleSeconds).Ease(Ease::OutBack).Id(this);
}

void FastForwardMiniGameProgressSlider::Hide() {
    Tween::Kill(this);
    Tween::Scale(transform(), 0.0f, ScaleSeconds).Ease(Ease::InBack).Id(this).OnComplete({this, [this] {
                                                                                              sceneObject()->SetActive(
                                                                                                  false);
                                                                                          }});
}

}
