#include "KorvaltCore.Game/LevelItems/FinishTriggerEnter.h"

#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "Physics/Collider.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(FinishTriggerEnter);

void FinishTriggerEnter::OnTriggerEnter(Collider* other) {
    // Physics does not wait for a level to be injected.
    if (!_isListening || !hub) {
        return;
    }
    if (auto* finisher = other->GetComponentInParent<IFinisher>()) {
        _isListening = false;
        hub->Get<KCSgnl::FinishTriggerSignals::Reached>().Dispatch(finisher);
    }
}

}
