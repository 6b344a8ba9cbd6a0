#pragma once

#include "KorvaltCore.IdleArcade/Module.h"
#include "Physics/Collider.h"
#include "Scene/Component.h"
#include "Scene/SceneObject.h"
#include "Scene/Transform.h"

namespace KorvaltCore::IdleArcade {

class AnimationItem;

/// A place on the floor from which an item is reached.
class InteractSpot final : public Component {
public:
    void Describe(Fields& fields) override;

    SceneObject* visual() const { return _visual; }
    Collider* collider() const { return _collider; }
    /// Where the character stands.
    Transform* spot() const { return _spot; }

    void PlayAttract();
    void StopAttract();

private:
    Ref<SceneObject> _visual;
    Ref<Collider> _collider;
    Ref<Transform> _spot;
    Ref<AnimationItem> _attractAnimation;
};

}
