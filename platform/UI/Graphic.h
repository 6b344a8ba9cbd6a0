#pragma once

#include "UI/UIComponent.h"

/// The base of what fills an element's rectangle with something to see: images and text.
class Graphic : public UIComponent {
public:
    void Describe(Fields& fields) override;

    /// Its alpha fades the whole graphic, borders and shadows included.
    Color color;
    /// Whether it stops pointers, visible or not. Images do unless told otherwise, and text does not.
    bool raycastTarget = true;
    /// How far outside its rectangle it still stops them, for a touch target larger than its picture.
    float raycastPadding = 0;

protected:
    bool IsHitAt(Vector2 point) const override;
    Color Faded(Color other) const { return {other.r, other.g, other.b, other.a * color.a}; }
};
