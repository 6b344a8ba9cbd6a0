#pragma once

#include "Rendering/Mesh.h"
#include "Rendering/Renderer.h"

/// Draws a mesh or a model. All renderers of one mesh and material cost one draw call, whatever their colours and
/// sizes.
///
///     "MeshRenderer": { "mesh": "Models/Store/Wall", "size": [6, 1.2, 0.3], "tint": "coral" }
///     renderer->tint = room.color;
///     renderer->SetMaterial(_screenOn, 1);
class MeshRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;

    Mesh* mesh() const { return _mesh; }
    void SetMesh(Mesh* mesh);
    /// Stretches the mesh to this size by moving its halves apart, so that bevels and trims keep their shape. Its
    /// underside stays put. An axis of 0 keeps the mesh's own size.
    void SetSize(Vector3 size);

    void SetColorProperty(std::string_view property, Color value, int slot = 0) override;
    void Submit(DrawQueue& queue) const override;

    /// The colours of the parts that the model leaves open.
    Color tint;
    Color accent;
    /// Floors and other flat things should not.
    bool castShadows = true;

private:
    struct SlotColors {
        std::optional<Color> color;
        std::optional<Color> tint;
        std::optional<Color> accent;
    };

    Bounds CalculateBounds() const override;
    bool HasShapeChanged() const override;
    Vector3 stretch() const;

    Ref<Mesh> _mesh;
    Vector3 _size;
    std::vector<SlotColors> _slotColors;
    mutable int _boundedVersion = 0;
};
