/*
 * Turns a mesh into one queue entry per sub-mesh, with the colours settled for each slot. The
 * cached bounds depend on the renderer's size, which its setter reports, and on the mesh's data,
 * which can change elsewhere and is noticed by comparing versions.
 */
#include "Rendering/MeshRenderer.h"

#include "Rendering/DrawQueue.h"
#include "Scene/Transform.h"

CONTENT_TYPE(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", _mesh);
    fields("size", _size);
    fields("tint", tint);
    fields("accent", accent);
    fields("castShadows", castShadows);
}

// Two meshes can have the same version, so a swap has to invalidate the bounds itself.
void MeshRenderer::SetMesh(Mesh* mesh) {
    _mesh = mesh;
    InvalidateBounds();
}

void MeshRenderer::SetSize(Vector3 size) {
    _size = size;
    InvalidateBounds();
}

void MeshRenderer::SetColorProperty(std::string_view property, Color value, int slot) {
    if (slot >= std::ssize(_slotColors)) {
        _slotColors.resize(slot + 1);
    }
    SlotColors& colors = _slotColors.at(slot);
    if (property == "color") {
        colors.color = value;
    } else if (property == "tint") {
        colors.tint = value;
    } else if (property == "accent") {
        colors.accent = value;
    } else {
        Renderer::SetColorProperty(property, value, slot);
    }
}

void MeshRenderer::Submit(DrawQueue& queue) const {
    for (int slot = 0; _mesh && slot < std::ssize(_mesh->data().subMeshes); ++slot) {
        const Material* surface = material(slot);
        // A slot's own colour replaces the material's. An unset tint or accent falls back to the
        // renderer's current one, so later changes to those fields still show.
        const SlotColors own = slot < std::ssize(_slotColors) ? _slotColors[slot] : SlotColors();
        queue.AddMesh({.mesh = _mesh,
                       .subMesh = slot,
                       .material = surface,
                       .matrix = transform()->localToWorld(),
                       .stretch = stretch(),
                       .color = color() * own.color.value_or(surface ? surface->color : Colors::White),
                       .tint = own.tint.value_or(tint),
                       .accent = own.accent.value_or(accent),
                       .castsShadow = castShadows});
    }
}

Bounds MeshRenderer::CalculateBounds() const {
    _boundedVersion = _mesh ? _mesh->version() : 0;
    Bounds local = _mesh ? _mesh->bounds() : Bounds();
    // For a mesh 1 high stretched to 3, the box grows by 2 and its centre rises by 1, so the
    // underside stays put.
    local.size += stretch();
    local.center.y += stretch().y / 2;
    return local.Transformed(transform()->localToWorld());
}

bool MeshRenderer::HasShapeChanged() const {
    return _boundedVersion != (_mesh ? _mesh->version() : 0);
}

// The comparison gives 1 or 0 per axis, which masks out unset sizes: a unit cube at size (6, 0,
// 0.3) yields (5, 0, -0.7).
Vector3 MeshRenderer::stretch() const {
    return _mesh ? (_size - _mesh->bounds().size) * Vector3(glm::greaterThan(_size, Vectors::Zero)) : Vectors::Zero;
}
