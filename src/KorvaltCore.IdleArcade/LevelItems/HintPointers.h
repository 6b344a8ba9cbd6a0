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

}
