/*
 * Collects the world boxes of a set of colliders that each subclass chooses, and keeps them after
 * the first request. Colliders that move or are added later do not change the result.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Navigation/GraphUpdateBounds.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(AssignColliderGraphUpdateBounds);
CONTENT_TYPE(GetColliderGraphUpdateBounds);

void AssignColliderGraphUpdateBounds::Describe(Fields& fields) {
    GraphUpdateBounds::Describe(fields);
    fields("_collider", _collider);
}

void GetColliderGraphUpdateBounds::Describe(Fields& fields) {
    GraphUpdateBounds::Describe(fields);
    fields("_colliderOwner", _colliderOwner);
    fields("_fromChild", _fromChild);
}

const std::vector<Bounds>& GraphUpdateBounds::bounds() {
    // An empty result is kept too, so an object without colliders is not searched again.
    if (!_boundsCached) {
        std::ranges::transform(colliders(), std::back_inserter(_boundsCached.emplace()), &Collider::bounds);
    }
    return *_boundsCached;
}

std::vector<Collider*> GetColliderGraphUpdateBounds::colliders() const {
    // The child search passes true to include inactive objects.
    return _fromChild ? _colliderOwner->GetComponentsInChildren<Collider>(true)
                      : _colliderOwner->GetComponents<Collider>();
}

}
