/*
 * Copies or recolours a mesh by taking a copy of its data, changing that and setting it as a
 * whole.
 */
#include "KorvaltCore.Plugins/Utils/MeshExtensions.h"

namespace KorvaltCore::Tools::MeshExtensions {

std::shared_ptr<Mesh> Clone(const Mesh& mesh, bool withSubMeshes) {
    MeshData data = mesh.data();
    if (!withSubMeshes) {
        data.subMeshes = {mesh.triangles()};
    }
    auto clone = std::make_shared<Mesh>("Clone");
    clone->SetData(std::move(data));
    return clone;
}

void SetVertexColor(Mesh& mesh, Color color) {
    MeshData data = mesh.data();
    // Replaces earlier colours and keeps exactly one for each vertex.
    data.colors.assign(data.vertices.size(), color);
    mesh.SetData(std::move(data));
}

}
