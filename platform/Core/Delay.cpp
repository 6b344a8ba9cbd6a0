/*
 * Keeps pending waits in one list that `RunDue` walks in the routines step, running what is due
 * and dropping what has ended. Disposing of a returned subscription only flags its timer, which
 * stays listed until the next walk.
 */
#include "Core/Delay.h"

#include "Core/App.h"
#include "Core/Deadline.h"

namespace {

class Timers final : public Object {
public:
    Timers() { App::Current().On(FramePhase::Routines).Add(this, &Timers::RunDue); }

    Subscription Add(Deadline deadline, Callback<> callback) {
        auto timer = std::make_shared<Timer>();
        timer->owner = callback.owner();
        timer->deadline = deadline;
        timer->callback = std::move(callback);
        _timers.push_back(timer);
        return Subscription(std::move(timer));
    }

private:
    struct Timer : Subscription::State {
        Deadline deadline;
        Callback<> callback;
    };

    void RunDue() {
        // Callbacks may add timers and make the vector grow, so the walk uses indices and stops at
        // the old end.
        for (std::size_t i = 0, end = _timers.size(); i < end; ++i) {
            if (Timer& timer = *_timers[i]; timer.IsActive() && timer.deadline.hasPassed()) {
                timer.disposed = true;
                Log::Guard(std::exchange(timer.callback, {}));
            }
        }
        std::erase_if(_timers, [](const auto& timer) { return !timer->IsActive(); });
    }

    std::vector<std::shared_ptr<Timer>> _timers;
};

}

Subscription Delay::Scaled(float seconds, Callback<> callback) {
    return App::Get<Timers>().Add(Deadline(seconds, false), std::move(callback));
}

Subscription Delay::Real(float seconds, Callback<> callback) {
    return App::Get<Timers>().Add(Deadline(seconds, true), std::move(callback));
}

// Already due by the clock, so only the frame check delays it: set in frame 12, it can run from
// frame 13.
Subscription Delay::NextFrame(Callback<> callback) {
    return Real(0, std::move(callback));
}
