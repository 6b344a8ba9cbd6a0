/*
 * Fades the button through its canvas group, and takes it out of the scene only when the fade has
 * ended.
 */
#include "KorvaltCore.IdleArcade/UI/ButtonDropAll.h"

#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(ButtonDropAll);

namespace {

constexpr float FadeSeconds = 0.25f;

}

void ButtonDropAll::Describe(Fields& fields) {
    SingleButtonView::Describe(fields);
    fields("_group", _group);
}

void ButtonDropAll::Construct() {
    SingleButtonView::Construct();
    // Starts transparent, so nothing is seen before the first `Show`.
    _group->alpha = 0;
}

void ButtonDropAll::Show() {
    _group->alpha = 1;
    SingleButtonView::Show();
}

void ButtonDropAll::Hide() {
    // A repeated `Hide` replaces the running fade instead of adding a second one with its own
    // completion.
    Tween::Kill(this);
    Tween::To(_group, &CanvasGroup::alpha, 0.0f, FadeSeconds).Id(this).OnComplete({this, [this] {
                                                                                       transform()->SetLocalScale(0);
                                                                                       sceneObject()->SetActive(false);
                                                                                   }});
}

}
