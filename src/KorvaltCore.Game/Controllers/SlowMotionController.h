#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::Game {

/// Slows game time down, and the physics step with it so that motion stays smooth. Durations are in real seconds.
class SlowMotionController final : public CoreController {
public:
    void ScaleTo(float value);
    void ScaleTo(float value, float duration);
    void ScaleTo(float value, float duration, float returnToNormalDelay);
};

}
