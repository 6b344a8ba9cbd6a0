#pragma once

#include "KorvaltCore.Game/Module.h"
#include "Physics/Physics.h"
#include "Rendering/Material.h"
#include "Rendering/Mesh.h"
#include "Rendering/MeshRenderer.h"
#include "Scene/SceneObject.h"

namespace KorvaltCore::Game {

/// A flat fan that shows a field of view, made from rays cast ahead of its object, and what those rays hit. Walls in
/// `hollowMask` cut the fan short; whatever else is hit is seen but does not block the view.
///
///     std::vector<Ref<Collider>> seen;
///     sight->Generate(&seen);
class SightGenerator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Rebuilds the fan, and lists each collider that a ray hit once, if given a list.
    void Generate(std::vector<Ref<Collider>>* gotInSight = nullptr);

    const Mesh& mesh() const { return *_mesh; }

private:
    void Awake() override;
    void OnDestroy() override;

    int iterations = 12;
    /// Degrees.
    float apertureAngle = 45;
    float radius = 5;
    LayerMask hitMask;
    /// Layers whose hits end a ray where they stand.
    LayerMask hollowMask;
    Ref<Material> material;

    std::shared_ptr<Mesh> _mesh;
    Ref<MeshRenderer> _meshRenderer; // on the "Sight" object, which stays at the world's origin
};

}
