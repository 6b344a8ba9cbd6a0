/*
 * Measures renderers in world space while their transform is briefly held unturned, then uses such
 * boxes to centre a pivot. `MeasuringPose` moves the transform and puts it back when its scope
 * ends, so the box must be computed while the pose is alive.
 */
#include "KorvaltCore.Plugins/Extensions/TransformExtensions.h"
#include "KorvaltCore.Plugins/Utils/BoundsUtils.h"
#include "Rendering/Camera.h"
#include "Rendering/ParticleSystem.h"

namespace KorvaltCore::Tools::TransformExtensions {

namespace {

/// Stands a transform unturned at a world position for as long as it exists.
class MeasuringPose {
public:
    // The local pose is saved before the body overwrites it.
    MeasuringPose(Transform* transform, Vector3 position)
        : _transform(transform),
          _localPosition(transform->localPosition()),
          _localRotation(transform->localRotation()) {
        transform->SetPositionAndRotation(position, {});
    }
    // A copy would restore the pose a second time, perhaps after someone else had moved the
    // transform.
    MeasuringPose(const MeasuringPose&) = delete;
    MeasuringPose& operator=(const MeasuringPose&) = delete;
    ~MeasuringPose() {
        // Restoring the saved local values, rather than world ones, avoids rounding through the
        // parent.
        _transform->SetLocalPosition(_localPosition);
        _transform->SetLocalRotation(_localRotation);
    }

private:
    Transform* _transform;
    Vector3 _localPosition;
    Quaternion _localRotation;
};

void EncapsulateRenderers(Bounds& box, const Transform* transform) {
    for (const Renderer* renderer : transform->GetComponentsInChildren<Renderer>()) {
        box.Encapsulate(renderer->bounds());
    }
}

}

Bounds CalculateBounds(Transform* transform, const std::vector<const Renderer*>& except) {
    return CalculateBounds(transform, false, except);
}

Bounds CalculateBounds(Transform* transform, bool ignoreParticleSystems, const std::vector<const Renderer*>& except) {
    std::vector<Renderer*> renderers = transform->GetComponentsInChildren<Renderer>();
    std::erase_if(renderers, [&](const Renderer* renderer) {
        return std::ranges::count(except, renderer) ||
               (ignoreParticleSystems && dynamic_cast<const ParticleSystem*>(renderer));
    });
    // Needs its name: an unnamed temporary would restore the pose before the next line measured
    // anything. The returned box is computed before the destructor runs.
    const MeasuringPose atOrigin(transform, Vectors::Zero);
    return BoundsUtils::Calculate(renderers);
}

Bounds CalculateBoundsWithTransforms(Transform* transform) {
    // The position has to be read before the pose below moves the transform to the origin.
    Bounds box{transform->position(), Vectors::Zero};
    const MeasuringPose atOrigin(transform, Vectors::Zero);
    EncapsulateRenderers(box, transform);
    return box;
}

Bounds CalculateBounds(const std::vector<Transform*>& transforms) {
    Bounds box;
    for (Transform* transform : transforms) {
        // Only the rotation is cleared here; the transform keeps its place.
        const MeasuringPose unturned(transform, transform->position());
        EncapsulateRenderers(box, transform);
        box.center -= transform->position();
    }
    return box;
}

void MovePivotToBoundsCenter(Transform* transform) {
    // The box is measured with the transform at the origin, so its centre is already an offset
    // from the pivot.
    PivotTo(transform, transform->position() + CalculateBounds(transform).center);
}

void BillboardView(Transform* transform, const Camera* camera) {
    // Takes on the camera's rotation instead of aiming at its position, so all objects treated
    // this way stay parallel to each other.
    transform->SetRotation(camera->transform()->rotation());
}

}
