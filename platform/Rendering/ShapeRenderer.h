#pragma once

#include "Rendering/FlatRenderer.h"

/// The base of the vector shapes in the world, which stay crisp at any size.
///
///     "RoundedRectangle": { "size": [1.6, 1.6], "radius": 0.3, "thickness": 0.08, "color": "white" }
///     "Disc": { "radius": 0.5, "color": "leaf", "angleStart": 90, "angleEnd": 0 }
///     shape->SetColor(_alertColor);
class ShapeRenderer : public FlatRenderer {
public:
    void Describe(Fields& fields) override;

    /// Above 0, only an outline of this width is drawn in the renderer's colour, and the inside in `innerColor`.
    float thickness = 0;
    Color innerColor = Colors::Clear;

protected:
    ShapeRenderer() : FlatRenderer(0) {}
    void DrawShape(DrawList2D& list, float radius, const Fill& fill) const;
};

/// A disc or a ring, or the sector of one between two angles.
class Disc final : public ShapeRenderer {
public:
    void Describe(Fields& fields) override;

    float radius = 0.5f;
    /// In degrees, anticlockwise from the right.
    float angleStart = 0;
    float angleEnd = 360;

private:
    Rect area() const override { return {Vector2(-radius), Vector2(2 * radius)}; }
    void Draw(DrawList2D& list) const override;
};

/// A rectangle with round corners, centred on its object.
class RoundedRectangle final : public ShapeRenderer {
public:
    void Describe(Fields& fields) override;

    Vector2 size{1, 1};
    float radius = 0.2f;
    /// Content writes "fillMethod" and "fillAmount".
    Fill fill;

private:
    Rect area() const override { return {size * -0.5f, size}; }
    void Draw(DrawList2D& list) const override { DrawShape(list, radius, fill); }
};
