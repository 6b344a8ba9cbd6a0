/*
 * Answers pointer events with a springing scale and with click events. SpringTo animates
 * _drawnScale, and Restyle reads it when the canvas draws, so the transform is never written.
 */
#include "UI/Button.h"

#include "Core/Fields.h"

CONTENT_TYPE(Button);

namespace {

constexpr float PressSeconds = 0.06f;
constexpr float ReleaseSeconds = 0.2f;

}

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("onClick", _authoredClick);
    fields("pressedScale", _pressedScale);
}

void Button::OnPointerDown(PointerEvent* pointer) {
    if (Accepts(*pointer)) {
        SpringTo(_pressedScale, PressSeconds, Ease::OutQuad);
    }
}

void Button::OnPointerUp(PointerEvent*) {
    SpringTo(1, ReleaseSeconds, Ease::OutBack);
}

void Button::OnPointerClick(PointerEvent* pointer) {
    if (Accepts(*pointer)) {
        _authoredClick.Invoke();
        onClick.Invoke();
    }
}

void Button::OnDisable() {
    _spring.Kill();
    _drawnScale = 1;
}

void Button::Restyle(DrawStyle& style) const {
    style.grayscale |= !interactable;
    if (_drawnScale != 1) {
        // Scaling about the middle needs an offset: with the middle at 100 and a scale of 0.92,
        // the offset is 8, and 92 + 8 keeps it at 100.
        const Vector3 middle = transform()->TransformPoint({rectTransform()->rect().center(), 0});
        style.matrix *= Math::Compose(middle * (1 - _drawnScale), {}, Vector3(_drawnScale));
    }
}

void Button::SpringTo(float scale, float seconds, Ease ease) {
    _spring.Kill();
    // The new spring starts from the scale drawn now, so a release halfway through a press does
    // not jump.
    if (scale != _drawnScale) {
        _spring = Tween::Value(_drawnScale, scale, seconds, {this, [this](float value) { _drawnScale = value; }})
                      .Ease(ease)
                      .Unscaled();
    }
}
