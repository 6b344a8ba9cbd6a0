#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

/// Counts down how long visitors are willing to stay, while the game is in play.
class VisitorsLeaveController final : public Implements<ControllerInternalSwitchableByState, ITickable> {
public:
    void Construct() override;
    void Tick() override;

    void RunTimer(const VisitorPtr& visitor, float seconds, Callback<> onTimerEscape = {});
    /// Removes the visitor's first timer.
    void StopTimer(const VisitorPtr& visitor);

    TheSignal<VisitorPtr> onEscape;

private:
    struct Timer {
        float timeLeft = 0;
        VisitorPtr visitorModel;
        Callback<> onEscape;
        unsigned serial = 0; // tells the timers apart while listeners change the list
    };

    std::vector<Timer> _timers;
    unsigned _serial = 0;
};

class VisitorEscapeController final : public ControllerInternal {};

}
