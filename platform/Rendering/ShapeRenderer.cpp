/*
 * Describes the vector shapes to content and draws them all as one box with a radius, a border and
 * a fill.
 */
#include "Rendering/ShapeRenderer.h"

CONTENT_TYPE(Disc);
CONTENT_TYPE(RoundedRectangle);

void ShapeRenderer::Describe(Fields& fields) {
    FlatRenderer::Describe(fields);
    fields("thickness", thickness);
    fields("innerColor", innerColor);
}

void ShapeRenderer::DrawShape(DrawList2D& list, float radius, const Fill& fill) const {
    // With an outline, the renderer's own colour moves to the border and `innerColor` takes over
    // the inside.
    list.AddBox(area(), {.color = thickness > 0 ? innerColor : color(),
                         .radius = radius,
                         .borderWidth = thickness,
                         .borderColor = color(),
                         .fill = fill});
}

void Disc::Describe(Fields& fields) {
    ShapeRenderer::Describe(fields);
    fields("radius", radius);
    fields("angleStart", angleStart);
    fields("angleEnd", angleEnd);
}

void Disc::Draw(DrawList2D& list) const {
    // The sweep becomes a share of the full turn and a direction: 0 to 360 is all of it,
    // anticlockwise, and 90 to 0 is a quarter, clockwise.
    DrawShape(list, radius,
              {FillMethod::Radial, std::abs(angleEnd - angleStart) / 360, angleEnd > angleStart, angleStart});
}

void RoundedRectangle::Describe(Fields& fields) {
    ShapeRenderer::Describe(fields);
    fields("size", size);
    fields("radius", radius);
    fields("fillMethod", fill.method);
    fields("fillAmount", fill.amount);
}
