/*
 * Finds what a hint pointer follows, and folds its arrow away near the target. Each frame compares
 * the flat distance with a limit, and a tween starts only when the answer changes.
 */
#include "KorvaltCore.IdleArcade/LevelItems/HintPointers.h"

#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(HintPointer);
CONTENT_TYPE(DownPointer);
CONTENT_TYPE(ForwardPointer);
CONTENT_TYPE(ForwardPointerGiveWay);

void HintPointer::Describe(Fields& fields) {
    fields("_manualAssignFollowTarget", _manualAssignFollowTarget);
    fields("_follow", _follow);
}

FollowTarget* HintPointer::follow() {
    if (!_follow) {
        _follow = GetComponent<FollowTarget>();
    }
    return _follow;
}

void ForwardPointerGiveWay::Describe(Fields& fields) {
    fields("_arrow", _arrow);
    fields("_distance", _distance);
    fields("_duration", _duration);
}

void ForwardPointerGiveWay::Start() {
    // Taken once, before any fold can shrink the arrow.
    _openScale = _arrow->localScale();
    _started = true;
}

void ForwardPointerGiveWay::OnDisable() {
    // Shown again for another target, the arrow starts open; a target close by folds it on the first frame.
    Tween::Kill(this);
    _folded = false;
    // An object can be disabled before it ever started, when no authored scale has been read yet.
    if (_arrow && _started) {
        _arrow->SetLocalScale(_openScale);
    }
}

void ForwardPointerGiveWay::LateUpdate() {
    const Transform* target = _pointer.value()->aim()->target;
    if (!target) {
        return;
    }
    Vector3 apart = target->position() - transform()->position();
    // Height is dropped, so a target far above still counts as close.
    apart.y = 0;
    Fold(glm::length(apart) < _distance);
}

void ForwardPointerGiveWay::Fold(bool folded) {
    // Asked every frame; without this the tween would restart each time and never finish.
    if (_folded == folded) {
        return;
    }
    _folded = folded;
    Tween::Kill(this);
    Tween::Scale(_arrow, folded ? Vector3(0) : _openScale, _duration)
        .Ease(folded ? Ease::InBack : Ease::OutBack)
        .Id(this);
}

}
