#pragma once

#include "Rendering/DrawList2D.h"
#include "Rendering/Renderer.h"

/// The base of what is drawn unlit in its object's x-y plane, to be read from behind, looking along z. Turned 90
/// degrees about x it lies on the floor, where it needs a centimetre or two of height. All of them together cost a draw
/// call or two.
///
///     { "position": [0, 0.03, 0], "rotation": [90, 0, 0], "components": { "Disc": { "radius": 0.6 } } }
///     { "position": [0, 2, 0], "components": { "WorldText": { "text": "MAX", "billboard": true } } }
class FlatRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Submit(DrawQueue& queue) const final;

    /// Faces the camera, whichever way its object is turned.
    bool billboard = false;
    /// Nothing in the world hides it.
    bool onTop = false;
    /// Higher ones lie on top. Shapes start at 0, sprites at 1 and text at 2.
    int sortingOrder = 0;

protected:
    explicit FlatRenderer(int order) : sortingOrder(order) {}

    /// In the object's own space.
    virtual Rect area() const = 0;
    virtual void Draw(DrawList2D& list) const = 0;

private:
    Bounds CalculateBounds() const final;
    bool HasShapeChanged() const final { return area() != _boundedArea; }

    mutable Rect _boundedArea;
};
