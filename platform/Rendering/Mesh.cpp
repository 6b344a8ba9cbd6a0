/*
 * Holds a mesh's geometry and replaces it only as a whole. New lists are checked before anything
 * is touched, so a rejected set leaves the old data, bounds and version in place.
 */
#include "Rendering/Mesh.h"

namespace {

bool IsSound(const MeshData& data) {
    const std::size_t count = data.vertices.size();
    const std::array lengths{data.normals.size(), data.tangents.size(), data.uv.size(), data.colors.size(),
                             data.paintSlots.size()};
    const auto isVertex = [&](int index) { return index >= 0 && std::size_t(index) < count; };
    return std::ranges::all_of(lengths, [&](std::size_t length) { return length == 0 || length == count; }) &&
           std::ranges::all_of(data.subMeshes, [&](const std::vector<int>& indexes) {
               return indexes.size() % 3 == 0 && std::ranges::all_of(indexes, isVertex);
           });
}

}

void Mesh::SetData(MeshData data) {
    if (!IsSound(data)) {
        throw std::invalid_argument(fmt::format("The lists of the mesh \"{}\" do not match its vertices", name()));
    }
    _data = std::move(data);
    // Starting at the first vertex, not at a default box, keeps the origin out of the bounds of a
    // mesh that lies away from it.
    _bounds = {_data.vertices.empty() ? Vector3() : _data.vertices.front()};
    for (const Vector3& vertex : _data.vertices) {
        _bounds.Encapsulate(vertex);
    }
    // The caster was made for the old shape, so a new one has to be set after this call, not
    // before.
    _shadowCaster = nullptr;
    ++_version;
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const std::vector<int>& indexes : _data.subMeshes) {
        all.insert(all.end(), indexes.begin(), indexes.end());
    }
    return all;
}

int Mesh::triangleCount() const {
    return static_cast<int>(triangles().size() / 3);
}
