/*
 * Builds tweens from a component, a way to read its value and a way to write it. Moves along one
 * axis go through a getter and setter pair for the whole vector.
 */
#include "UI/UITween.h"

#include "UI/CanvasGroup.h"
#include "UI/Image.h"

namespace {

using Getter = Vector2 (RectTransform::*)() const;
using Setter = void (RectTransform::*)(Vector2);

void SetAxis(RectTransform* rect, Getter get, Setter set, int axis, float value) {
    // Reads both axes afresh at each step, so that something else may move the other axis
    // meanwhile.
    Vector2 both = (rect->*get)();
    both[axis] = value;
    (rect->*set)(both);
}

Tween AlongAxis(RectTransform* rect, Getter get, Setter set, int axis, float to, float seconds) {
    // The functions capture by copy, as they run after this call has returned.
    return Tween::To(
        rect, [=](RectTransform* target) { return (target->*get)()[axis]; },
        [=](RectTransform* target, float value) { SetAxis(target, get, set, axis, value); }, to, seconds);
}

}

Tween UITween::Fade(CanvasGroup* group, float alpha, float seconds) {
    return Tween::To(group, &CanvasGroup::alpha, alpha, seconds);
}

Tween UITween::Fade(Graphic* graphic, float alpha, float seconds) {
    return Tween::To(
        graphic, [](Graphic* target) { return target->color.a; },
        [](Graphic* target, float value) { target->color.a = value; }, alpha, seconds);
}

Tween UITween::Tint(Graphic* graphic, Color color, float seconds) {
    return Tween::To(graphic, &Graphic::color, color, seconds);
}

Tween UITween::FillAmount(Image* image, float amount, float seconds) {
    return Tween::To(image, &Image::fillAmount, amount, seconds);
}

Tween UITween::AnchoredMoveY(RectTransform* rect, float to, float seconds) {
    return AlongAxis(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, 1, to, seconds);
}

Tween UITween::AnchoredMoveYBy(RectTransform* rect, float distance, float seconds) {
    return Tween::Custom(rect, seconds, [=]() -> Tween::Motion {
        // Each step is computed from the fixed starting height, not from the last step: from 100
        // by 50, half way is 125. The x is read anew, so it stays free to change.
        return [=, from = rect->anchoredPosition().y](float progress) {
            rect->SetAnchoredPosition({rect->anchoredPosition().x, from + distance * progress});
        };
    });
}
