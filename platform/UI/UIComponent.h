#pragma once

#include "UI/RectTransform.h"

class DrawList2D;

/// How an element is drawn. It passes down the hierarchy, and components change it for their object and all below.
struct DrawStyle {
    /// From the world to the draw list.
    Matrix4 matrix;
    float opacity = 1;
    bool grayscale = false;
};

/// The base of the components that a canvas draws, restyles or asks about pointers. Only enabled ones take part.
///
///     class Underline final : public UIComponent {
///         void Draw(DrawList2D& list) const override { list.AddBox(LineUnder(rectTransform()->rect()), {}); }
///     };
class UIComponent : public Component {
public:
    /// The object's own, added if it has none.
    RectTransform* rectTransform() const;

protected:
    friend class Canvas;

    virtual void Restyle(DrawStyle&) const {}
    /// In the object's own space.
    virtual void Draw(DrawList2D&) const {}
    /// Whether the object and all below it are drawn and hit only inside its rectangle.
    virtual bool IsMask() const { return false; }
    /// Whether pointers pass through the object and all below it.
    virtual bool IgnoresPointers() const { return false; }
    /// Whether a pointer at this point of the object's own space stops here.
    virtual bool IsHitAt(Vector2) const { return false; }

private:
    mutable Ref<RectTransform> _rectTransform;
};
