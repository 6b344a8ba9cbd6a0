#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsLeaveController.h"

#include "Core/Time.h"
#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Misc/IAStr.h"

#include <algorithm>
#include <ranges>

namespace KorvaltCore::IdleArcade {

void VisitorsLeaveController::Construct() {
    AddActivationStates({KCStr::Play});
    AddDeactivationStates({IAStr::MiniGame});
    using TimesUp = IASgnl::VisitorEscapeSignals::TimesUp;
    onEscape.On(&hub->Get<TimesUp>(), &TimesUp::Dispatch);
}

void VisitorsLeaveController::Tick() {
    if (!isActive() || _timers.empty()) {
        return;
    }
    // From the last to the first, each timer of this frame once: a listener may start or stop timers meanwhile.
    std::vector<unsigned> serials;
    serials.reserve(_timers.size());
    for (const Timer& timer : _timers | std::views::reverse) {
        serials.push_back(timer.serial);
    }
    for (const unsigned serial : serials) {
        const auto timer = std::ranges::find(_timers, serial, &Timer::serial);
        if (timer == _timers.end()) {
            continue;
        }
        timer->timeLeft -= Time::deltaTime();
        if (timer->timeLeft > 0) {
            continue;
        }
        // The visitor's first timer goes, which is this one unless the visitor has an earlier one.
        const VisitorPtr visitor = timer->visitorModel;
        const Callback<> action = timer->onEscape;
        action();
        StopTimer(visitor);
        onEscape.Dispatch(visitor);
    }
}

void VisitorsLeaveController::RunTimer(const VisitorPtr& visitor, float seconds, Callback<> onTimerEscape) {
    _timers.push_back({seconds, visitor, std::move(onTimerEscape), ++_serial});
}

void VisitorsLeaveController::StopTimer(const VisitorPtr& visitor) {
    if (const auto timer = std::ranges::find(_timers, visitor, &Timer::visitorModel); timer != _timers.end()) {
        _timers.erase(timer);
    }
}

}
