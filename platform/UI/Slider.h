#pragma once

#include "Core/Event.h"
#include "UI/Selectable.h"

/// A value between two bounds, shown from left to right: `fillRect` stretches over that share of its parent, and
/// `handleRect` rides on that point of its own. While it is interactable, pressing and dragging set the value.
///
///     "Slider": { "fillRect": "@./Track/Fill", "interactable": false }
///     _progress->SetValue(0.9f);
class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    float value() const { return _value; }
    /// Clamped to the bounds.
    void SetValue(float value);
    float normalizedValue() const { return Math::InverseLerp(_minValue, _maxValue, _value); }

    void OnPointerDown(PointerEvent* pointer) override { OnDrag(pointer); }
    void OnDrag(PointerEvent* pointer) override;

    Event<float> onValueChanged;

private:
    void OnEnable() override { ShowValue(); }
    void ShowValue();

    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
};
