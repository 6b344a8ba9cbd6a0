#pragma once

#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.Game/Tiny/Movements.h"
#include "KorvaltCore.Game/Tiny/Rotations.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "Scene/Component.h"

namespace KorvaltCore::IdleArcade {

/// An arrow that follows a target.
class HintPointer : public Component {
public:
    void Describe(Fields& fields) override;

    void Show() { sceneObject()->SetActive(true); }
    void Hide() { sceneObject()->SetActive(false); }

    bool IsManualAssignFollowTarget() const { return _manualAssignFollowTarget; }
    /// The one on its own object, unless another is assigned.
    FollowTarget* follow();
    void SetFollow(FollowTarget* value) { _follow = value; }

private:
    bool _manualAssignFollowTarget = false;
    Ref<FollowTarget> _follow;
};

/// Points down at a spot.
class DownPointer final : public HintPointer {};

/// Points the way.
class ForwardPointer final : public HintPointer {
public:
    AimTarget* aim() const { return _aimCached.value(); }

private:
    CachedComponent<AimTarget> _aimCached{this};
};

/// Folds the arrow of its forward pointer away while the pointer is this close to what it aims at, across the floor,
/// and opens it again further off. Close by, the pointer above the target shows the way, and an arrow lying a stride
/// ahead would cover the target's own marks, such as a price.
class ForwardPointerGiveWay final : public Component {
public:
    void Describe(Fields& fields) override;

    bool folded() const { return _folded; }

protected:
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Fold(bool folded);

    Ref<Transform> _arrow;
    float _distance = 3;
    float _duration = 0.15f;

    CachedComponent<ForwardPointer> _pointer{this};
    Vector3 _openScale = Vectors::One; // taken when it starts
    bool _started = false;
    bool _folded = false;
};

}
