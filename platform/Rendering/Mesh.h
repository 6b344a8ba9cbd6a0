#pragma once

#include "Core/Describable.h"
#include "Core/Math.h"

#include <memory>
#include <vector>

/// Which of its renderer's colours a vertex's own is multiplied by.
enum class PaintSlot : std::uint8_t { None, Tint, Accent };

/// Every list but the first is either empty or has an entry for each vertex.
struct MeshData {
    std::vector<Vector3> vertices;
    /// Without them the mesh is lit as if it faced up.
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<PaintSlot> paintSlots;
    /// For each material slot, three vertex indexes a triangle, clockwise as seen from its front.
    std::vector<std::vector<int>> subMeshes;
};

/// Triangles to draw. Content composes them as a `Model`; code that makes one owns it through a shared pointer.
///
///     _mesh = std::make_shared<Mesh>();
///     _mesh->SetData({.vertices = {a, b, c}, .subMeshes = {{0, 1, 2}}});
///     renderer->SetMesh(_mesh.get());
class Mesh : public Asset {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : _name(std::move(name)) {}

    std::string_view name() const { return _name.empty() ? Asset::name() : _name; }
    const MeshData& data() const { return _data; }
    /// Throws if a list has the wrong length or an index is out of range.
    void SetData(MeshData data);
    void Clear() { SetData({}); }

    /// Those of all sub-meshes in one list.
    std::vector<int> triangles() const;
    int triangleCount() const;
    const Bounds& bounds() const { return _bounds; }
    /// Grows with every change.
    int version() const { return _version; }

    /// What the shadows are drawn from: a coarser mesh of the same shape and sub-meshes, or this one itself. New data
    /// leaves the mesh without one until it is given one again.
    const Mesh& shadowCaster() const { return _shadowCaster ? *_shadowCaster : *this; }
    void SetShadowCaster(std::shared_ptr<const Mesh> caster) { _shadowCaster = std::move(caster); }

private:
    std::string _name;
    MeshData _data;
    Bounds _bounds;
    int _version = 0;
    std::shared_ptr<const Mesh> _shadowCaster;
};
