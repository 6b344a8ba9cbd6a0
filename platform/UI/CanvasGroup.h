#pragma once

#include "UI/UIComponent.h"

/// Fades its object and all below it as one, and says whether they take pointers. Being invisible does not let
/// pointers through.
///
///     "CanvasGroup": { "alpha": 0, "blocksRaycasts": false }
///     UITween::Fade(_group, 1, 0.5f);
class CanvasGroup final : public UIComponent {
public:
    void Describe(Fields& fields) override;

    float alpha = 1;
    /// Off, the buttons and sliders inside do not react, though they still stop pointers.
    bool interactable = true;
    /// Off, pointers pass through.
    bool blocksRaycasts = true;

private:
    void Restyle(DrawStyle& style) const override { style.opacity *= Math::Clamp01(alpha); }
    bool IgnoresPointers() const override { return !blocksRaycasts; }
};

/// Shows what is below its object, and lets pointers reach it, only inside the object's rectangle.
class RectMask final : public UIComponent {
    bool IsMask() const override { return true; }
};
