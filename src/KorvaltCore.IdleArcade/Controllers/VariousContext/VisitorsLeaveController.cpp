#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsLeaveController.h"

#include "Core/Time.h"
#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Misc/IAStr.h"

namespace KorvaltCore::IdleArcade {

void VisitorsLeaveController::Construct() {
    AddActivationStates({KCStr::Play});
    AddDeactivationStates({IAStr::MiniGame});
    using TimesUp = IASgnl::VisitorEscapeSignals::TimesUp;
    onEscape.On(&hub->Get<TimesUp>(), &TimesUp::Dispatch);
}

void VisitorsLeaveController::Tick() {
    if (!isActive()) {
        return;
    }
    for (Timer& timer : _timers) {
        timer.timeLeft -= Time::deltaTime();
    }
    // From the last to the first; a listener may start or stop timers.
    for (auto i = std::ssize(_timers) - 1; i >= 0; i = std::min(i, std::ssize(_timers)) - 1) {
        if (_timers[i].timeLeft <= 0) {
            const Timer expired = std::move(_timers[i]);
            _timers.erase(_timers.begin() + i);
            expired.onEscape();
            onEscape.Dispatch(expired.visitorModel);
        }
    }
}

void VisitorsLeaveController::RunTimer(const VisitorPtr& visitor, float seconds, Callback<> onTimerEscape) {
    _timers.push_back({seconds, visitor, std::move(onTimerEscape)});
}

void VisitorsLeaveController::StopTimer(const VisitorPtr& visitor) {
    if (const auto timer = std::ranges::find(_timers, visitor, &Timer::visitorModel); timer != _timers.end()) {
        _timers.erase(timer);
    }
}

}
