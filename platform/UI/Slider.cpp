/*
 * Turns pointer positions into a value and the value into anchors. A press or a drag ends in
 * `SetValue`, which on a change moves the rectangles first and then tells the listeners.
 */
#include "UI/Slider.h"

#include "Core/Fields.h"
#include "UI/Canvas.h"

CONTENT_TYPE(Slider);

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("fillRect", _fillRect);
    fields("handleRect", _handleRect);
    fields("minValue", _minValue);
    fields("maxValue", _maxValue);
    fields("value", _value);
    fields.Require(_minValue <= _value && _value <= _maxValue, "value must lie between minValue and maxValue");
}

void Slider::SetValue(float value) {
    // NaN is unequal even to itself and would count as a change at each call, so it becomes the
    // lower bound.
    value = std::isnan(value) ? _minValue : Math::Clamp(value, _minValue, _maxValue);
    if (std::exchange(_value, value) != value) {
        ShowValue();
        onValueChanged.Invoke(value);
    }
}

void Slider::OnDrag(PointerEvent* pointer) {
    const auto* canvas = GetComponentInParent<Canvas>();
    if (!canvas || !Accepts(*pointer)) {
        return;
    }
    const RectTransform* moving = _handleRect ? _handleRect : _fillRect;
    // Measures in the parent of the moving rectangle, because the anchors set by `ShowValue` are
    // shares of that parent.
    const RectTransform* track = moving && moving->parent() ? moving->parent() : rectTransform();
    if (const auto point = track->ScreenToLocalPoint(pointer->position, canvas->camera())) {
        SetValue(Math::RemapClamped(point->x, track->rect().min().x, track->rect().max().x, _minValue, _maxValue));
    }
}

void Slider::ShowValue() {
    const float share = normalizedValue();
    if (_fillRect) {
        _fillRect->SetAnchors({0, 0}, {share, 1});
    }
    if (_handleRect) {
        _handleRect->SetAnchors({share, _handleRect->anchorMin().y}, {share, _handleRect->anchorMax().y});
    }
}
