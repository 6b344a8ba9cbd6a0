/*
 * Binds the settings that graphics share and tests points against the padded rectangle.
 */
#include "UI/Graphic.h"

#include "Core/Fields.h"

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("raycastTarget", raycastTarget);
    fields("raycastPadding", raycastPadding);
}

// The padding applies to every side: with 10, a rectangle 100 wide takes points across 120.
bool Graphic::IsHitAt(Vector2 point) const {
    const Rect rect = rectTransform()->rect();
    return raycastTarget && Rect::FromMinMax(rect.min() - raycastPadding, rect.max() + raycastPadding).Contains(point);
}
