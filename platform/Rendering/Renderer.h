#pragma once

#include "Rendering/Material.h"
#include "Scene/Component.h"

class DrawQueue;

/// The base of every component that a camera can see. It is drawn while it is active and enabled, by the cameras whose
/// mask has its object's layer. One that does not move costs no transform work.
///
///     for (const Renderer* renderer : GetComponentsInChildren<Renderer>()) {
///         box.Encapsulate(renderer->bounds());
///     }
class Renderer : public Component {
public:
    void Describe(Fields& fields) override;

    /// In world space, and up to date at once after any move.
    const Bounds& bounds() const;

    const std::vector<Ref<Material>>& materials() const { return _materials; }
    /// Null if the slot has none.
    Material* material(int slot = 0) const;
    void SetMaterial(Material* material, int slot = 0);
    /// Gives this renderer alone another value for a colour of one material slot. Every renderer has the property
    /// "color", and meshes also "tint" and "accent"; any other name is logged as an error.
    virtual void SetColorProperty(std::string_view property, Color value, int slot = 0);

    /// Multiplies all that it draws; with an alpha below 1 it is see-through.
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Hands over what it looks like now. Called only when a camera that sees it draws.
    virtual void Submit(DrawQueue& queue) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override { InvalidateBounds(); }

    virtual Bounds CalculateBounds() const = 0;
    /// Whether something that the bounds depend on, other than the transform, has changed without notice.
    virtual bool HasShapeChanged() const { return false; }
    void InvalidateBounds() { _boundsValid = false; }

private:
    friend class Graphics;

    std::vector<Ref<Material>> _materials;
    Color _color;
    mutable Bounds _bounds;
    mutable bool _boundsValid = false;
    int _listIndex = -1; // in the list of live renderers
};
