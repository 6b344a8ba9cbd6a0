/*
 * Grows a button into view and shrinks it out again, and passes the inner button's clicks on
 * through the view's own `onClick`.
 */
#include "KorvaltCore.Game/Views/UI/Controls/SingleButtonView.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(SingleButtonView);

namespace {

constexpr float SpringSeconds = 0.5f;

}

void SingleButtonView::Describe(Fields& fields) {
    CoreUIView::Describe(fields);
    fields("_btn", _btn);
    fields("_activeAtStart", _activeAtStart);
}

void SingleButtonView::Construct() {
    if (!_activeAtStart) {
        CoreUIView::Hide();
        // At scale zero the first Show() grows from nothing.
        transform()->SetLocalScale(0);
    }
    _btn->onClick.Add(this, [this] { onClick.Dispatch(); });
}

void SingleButtonView::Show() {
    // Both directions share this id, so showing during a hide also cancels the deactivation
    // waiting at its end.
    Tween::Kill(this);
    CoreUIView::Show();
    Tween::Scale(transform(), 1.0f, SpringSeconds).Ease(Ease::OutBack).Id(this);
}

void SingleButtonView::Hide() {
    Tween::Kill(this);
    Tween::Scale(transform(), 0.0f, SpringSeconds).Ease(Ease::InBack).Id(this).OnComplete({this, [this] {
                                                                                               CoreUIView::Hide();
                                                                                           }});
}

}
