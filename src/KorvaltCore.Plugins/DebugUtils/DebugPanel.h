#pragma once

#include "UI/CanvasGroup.h"

namespace KorvaltCore::Tools {

/// A developer's panel, hidden until three fingers or the D key are held down for a second. Each further second of
/// holding shows or hides it again.
class DebugPanel final : public Component {
public:
    bool visible() const { return _group && _group->alpha > 0; }

private:
    void Start() override;
    void Update() override;
    Routine CountDown();

    Ref<CanvasGroup> _group;
    RoutineHandle _countdownRoutine;
};

}
