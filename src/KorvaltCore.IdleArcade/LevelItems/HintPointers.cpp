#include "KorvaltCore.IdleArcade/LevelItems/HintPointers.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(HintPointer);
CONTENT_TYPE(DownPointer);
CONTENT_TYPE(ForwardPointer);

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

}
