/*
 * Hears three steps of the frame and passes only the chosen one on to UpdateSelf, with scaled or
 * unscaled time.
 */
#include "KorvaltCore.Game/Tiny/TinyBehaviour.h"

#include "Core/Fields.h"
#include "Core/Time.h"

namespace KorvaltCore::Game {

void TinyBehaviourUpdate::Describe(Fields& fields) {
    TinyBehaviour::Describe(fields);
    fields("_updateMethod", _updateMethod);
    fields("_independentUpdate", _independentUpdate);
}

void TinyBehaviourUpdate::UpdateIn(Tools::UpdateMethod step) {
    if (step != _updateMethod) {
        return;
    }
    if (!_independentUpdate) {
        UpdateSelf(Time::deltaTime());
    } else if (step != Tools::UpdateMethod::FixedUpdate) {
        UpdateSelf(Time::unscaledDeltaTime());
    } else if (Time::timeScale() > 0) {
        // Dividing by the scale turns the fixed step into real time: 0.02 at a scale of 0.5 gives
        // 0.04. At a scale of 0 UpdateSelf is not called, which avoids dividing by zero.
        UpdateSelf(Time::deltaTime() / Time::timeScale());
    }
}

}
