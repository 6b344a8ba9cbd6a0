#pragma once

#include "Rendering/Mesh.h"

namespace KorvaltCore::Tools::MeshExtensions {

/// Without sub-meshes the copy has all triangles in one list.
std::shared_ptr<Mesh> Clone(const Mesh& mesh, bool withSubMeshes);
void SetVertexColor(Mesh& mesh, Color color);

}
