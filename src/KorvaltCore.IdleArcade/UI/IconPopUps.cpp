/*
 * Gives the module's pop-ups their icon and passes their animations on to the shared extensions,
 * so every icon pop-up moves alike.
 */
#include "KorvaltCore.IdleArcade/UI/IconPopUps.h"

#include "KorvaltCore.IdleArcade/Misc/PopUpExtensions.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(OrderPopUp);
CONTENT_TYPE(InteractPopUp);

void IconPopUp::Describe(Fields& fields) {
    PopUpView::Describe(fields);
    fields("_icon", _icon);
}

void InteractPopUp::Describe(Fields& fields) {
    IconPopUp::Describe(fields);
    fields("_fillImages", _fillImages);
    fields("_fillAmount", _fillAmount);
}

void IconPopUp::SetIcon(Sprite* sprite) {
    // The icon image is optional; without one the call does nothing.
    if (_icon) {
        _icon->sprite = sprite;
    }
}

Sequence IconPopUp::AppearAnimation(Sequence sequence) {
    return PopUpExtensions::AppearAnimation(this, std::move(sequence));
}

Sequence IconPopUp::DisappearAnimation(Sequence sequence) {
    return PopUpExtensions::DisappearAnimation(this, std::move(sequence));
}

void IconPopUp::AppearOver(Transform* point, Sprite* icon) {
    SetIcon(icon);
    // The icon and the point to follow are set before the animation begins, so it never starts
    // with those of an earlier use.
    worldSpace()->SetFollowWorldObject(point);
    AppearAnimation();
}

void IconPopUp::Start() {
    transform()->SetLocalScale(0);
}

void InteractPopUp::SetFillAmount(float value) {
    // Clamped to 0..1 before it is stored, so 1.3 fills the images completely and `fillAmount()`
    // returns 1.
    _fillAmount = Math::Clamp01(value);
    for (const Ref<Image>& image : _fillImages) {
        image->fillAmount = _fillAmount;
    }
}

}
