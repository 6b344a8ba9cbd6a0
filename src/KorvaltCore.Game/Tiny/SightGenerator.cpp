/*
 * Casts a spread of rays from its object, turns their ends into a triangle fan and gathers the
 * colliders they meet. Awake makes the mesh and a separate object that draws it; Generate refills
 * that mesh, so it can run only after Awake. The vertices are in world coordinates.
 */
#include "KorvaltCore.Game/Tiny/SightGenerator.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(SightGenerator);

void SightGenerator::Describe(Fields& fields) {
    fields("iterations", iterations);
    fields.Require(iterations >= 1 && iterations <= 100, "iterations must be from 1 to 100");
    fields("apertureAngle", apertureAngle);
    fields.Require(apertureAngle >= 1 && apertureAngle <= 360, "apertureAngle must be from 1 to 360");
    fields("radius", radius);
    fields.Require(radius >= 1 && radius <= 100, "radius must be from 1 to 100");
    fields("hitMask", hitMask);
    fields("hollowMask", hollowMask);
    fields("material", material);
}

void SightGenerator::Awake() {
    _mesh = std::make_shared<Mesh>("Sight");
    SceneObject* sight = SceneObject::Create("Sight");
    _meshRenderer = sight->AddComponent<MeshRenderer>();
    _meshRenderer->SetMesh(_mesh.get());
    _meshRenderer->SetMaterial(material.get());
}

void SightGenerator::OnDestroy() {
    // The drawing object is not a child of this one, so it has to be destroyed separately.
    if (_meshRenderer) {
        _meshRenderer->sceneObject()->Destroy();
    }
}

void SightGenerator::Generate(std::vector<Ref<Collider>>* gotInSight) {
    if (gotInSight) {
        gotInSight->clear();
    }
    const Vector3 origin = transform()->position();
    const Vector3 forward = transform()->forward();
    const Vector3 up = transform()->up();
    MeshData data;
    data.vertices.push_back(origin);
    const float step = apertureAngle / static_cast<float>(iterations);
    // There is one more ray than there are wedges, because both edges are cast. With 45 degrees
    // and 12 iterations the step is 3.75, and the rays run from -22.5 to 22.5.
    for (int k = 0; k <= iterations; ++k) {
        const Vector3 direction = Math::AngleAxis(step * static_cast<float>(k) - apertureAngle / 2, up) * forward;
        float length = radius;
        // A layer has to be in hitMask to be met at all, so one that is in hollowMask alone does
        // not cut the fan.
        if (const auto hit = Physics::Raycast({origin, direction}, radius, {.layers = hitMask})) {
            if (gotInSight && std::ranges::find(*gotInSight, hit->collider) == gotInSight->end()) {
                gotInSight->push_back(hit->collider);
            }
            if (hollowMask.Contains(hit->collider->sceneObject()->layer)) {
                length = hit->distance;
            }
        }
        data.vertices.push_back(origin + direction * length);
    }
    std::vector<int> triangles;
    for (int k = 1; k <= iterations; ++k) {
        // Vertex 0 is the origin and ray k ends at vertex k + 1, so this wedge joins rays k - 1
        // and k. The last one uses vertex iterations + 1, the final one pushed.
        triangles.insert(triangles.end(), {0, k, k + 1});
    }
    data.subMeshes.push_back(std::move(triangles));
    for (const Vector3& vertex : data.vertices) {
        // Dividing by radius rather than by the ray's length keeps the texture's scale where a
        // wall cuts the fan. The origin is at 0, 0, and the values stay within -1 and 1.
        data.uv.emplace_back((vertex.x - origin.x) / radius, (vertex.z - origin.z) / radius);
    }
    _mesh->SetData(std::move(data));
}

}
