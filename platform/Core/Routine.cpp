/*
 * Runs coroutines as routines that advance in steps. `StartRoutine` wraps one in a
 * `RoutineThread`, lists it with the scheduler and takes its first step at once; later steps come
 * from the app's Routines and FixedUpdate phases. When a routine awaits another, `SwitchTo` makes
 * the awaited one innermost, and `Finish` hands control back to its caller. An awaited `Wait` is
 * recorded by `BeginWait` and tested by `IsDue` before the thread resumes.
 */
#include "Core/Routine.h"

#include "Core/App.h"
#include "Core/Deadline.h"

/// One started routine, together with the chain of routines that it awaits.
class RoutineThread {
public:
    explicit RoutineThread(Routine routine) : _root(std::move(routine)), _innermost(_root._frame) {
        if (_innermost) {
            _innermost.promise().thread = this;
        }
    }

    bool IsRunning() const {
        if (_stopped || !_innermost) {
            return false;
        }
        // The whole chain ends as soon as the owner of any routine in it is destroyed, even if the
        // innermost one belongs to something still alive.
        for (Routine::Frame frame = _innermost; frame; frame = frame.promise().caller) {
            if (frame.promise().owner.IsDestroyed()) {
                return false;
            }
        }
        return true;
    }

    // A routine may stop itself while its own code is running, and its frame must not be destroyed
    // then. In that case only the flag is set, and `Advance` calls `Stop` again once control is
    // back.
    void Stop() {
        _stopped = true;
        if (!_executing) {
            _innermost = nullptr;
            _root = {};
        }
    }

    /// Resumes if what it waits for has come about.
    void Advance(bool inFixedStep) {
        _executing = true;
        // `Guard` swallows the exception, so this stays true unless the step reaches its end.
        bool failed = true;
        Log::Guard([&] {
            // `IsDue` may call the wait's condition, which can stop the routine or destroy an
            // owner, hence the second check.
            if (IsRunning() && IsDue(inFixedStep) && IsRunning()) {
                // The wait lives in the frame and may be gone once it resumes, so the pointer is
                // cleared first.
                _wait = nullptr;
                _innermost.resume();
                // Rethrows a failure stored in the root routine, so that `Guard` logs it.
                _root.await_resume();
            }
            failed = false;
        });
        _executing = false;
        if (failed || !IsRunning() || _root._frame.done()) {
            Stop();
        }
    }

    /// Makes the frame the innermost one, and gives the coroutine that runs next.
    std::coroutine_handle<> SwitchTo(Routine::Frame frame) {
        _innermost = frame;
        // If the chain has ended, the no-op coroutine returns control to `Advance`, which cleans
        // up.
        return IsRunning() ? std::coroutine_handle<>(frame) : std::noop_coroutine();
    }

    /// False if there is no need to wait.
    bool BeginWait(const Wait& wait) {
        // A condition that already holds needs no suspension, unless testing it ended the routine:
        // then the frame must suspend so that `Advance` can destroy it.
        if (IsRunning() && wait._kind == Wait::Kind::Condition && wait._condition() && IsRunning()) {
            return false;
        }
        _wait = &wait;
        _deadline = Deadline(wait._seconds, wait._kind == Wait::Kind::Real);
        return true;
    }

    bool waitsForFixedStep() const { return !_stopped && _wait && _wait->_kind == Wait::Kind::FixedStep; }

private:
    // Without a recorded wait, as before the first step, the thread is due at once. A fixed-step
    // wait is due only in the fixed pass; a condition is tested again each time its thread is
    // advanced.
    bool IsDue(bool inFixedStep) const {
        if (!_wait) {
            return true;
        }
        if (waitsForFixedStep()) {
            return inFixedStep;
        }
        return _deadline.hasPassed() && (_wait->_kind != Wait::Kind::Condition || _wait->_condition());
    }

    Routine _root;
    Routine::Frame _innermost;
    const Wait* _wait = nullptr; // lives in the innermost frame
    Deadline _deadline;
    bool _executing = false;
    bool _stopped = false;
};

namespace {

class RoutineScheduler final : public Object {
public:
    RoutineScheduler() {
        App& app = App::Current();
        app.On(FramePhase::Routines).Add(this, &RoutineScheduler::AdvanceAll);
        app.On(FramePhase::FixedUpdate).Add(this, &RoutineScheduler::AdvanceFixed);
        app.onShutDown.Add(this, &RoutineScheduler::StopAll);
    }
    ~RoutineScheduler() override { StopAll(); }

    std::vector<std::shared_ptr<RoutineThread>> threads; // in the order they were started

private:
    void AdvanceAll() {
        // The end is taken beforehand, so routines started during this pass, which have already
        // had their first step, wait for the next one. Indexing stays valid when the vector grows.
        for (std::size_t i = 0, end = threads.size(); i < end; ++i) {
            threads[i]->Advance(false);
        }
        // Ended threads leave the list only after the loop, so the indexes do not shift during it.
        std::erase_if(threads, [](const auto& thread) {
            if (thread->IsRunning()) {
                return false;
            }
            thread->Stop();
            return true;
        });
    }

    void AdvanceFixed() {
        for (std::size_t i = 0, end = threads.size(); i < end; ++i) {
            if (threads[i]->waitsForFixedStep()) {
                threads[i]->Advance(true);
            }
        }
    }

    void StopAll() {
        // The list is emptied first, because stopping a thread destroys its frame and the
        // destructors that run may reach the scheduler again.
        for (const auto& thread : std::exchange(threads, {})) {
            thread->Stop();
        }
    }
};

}

std::coroutine_handle<> Routine::promise_type::Finish::await_suspend(Frame frame) noexcept {
    const promise_type& promise = frame.promise();
    // A routine without a caller is the root, so control goes back to `Advance`.
    return promise.caller ? promise.thread->SwitchTo(promise.caller) : std::noop_coroutine();
}

Routine& Routine::operator=(Routine other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
}

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

// The awaited routine joins its caller's thread and remembers the caller, which `Finish` and the
// owner check in `IsRunning` both follow.
std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    promise_type& promise = _frame.promise();
    promise.caller = caller;
    promise.thread = caller.promise().thread;
    return promise.thread->SwitchTo(_frame);
}

void Routine::await_resume() const {
    if (_frame && _frame.promise().failure) {
        std::rethrow_exception(_frame.promise().failure);
    }
}

bool Wait::await_suspend(Routine::Frame frame) {
    return frame.promise().thread->BeginWait(*this);
}

Wait Seconds(float seconds) {
    return {Wait::Kind::Scaled, seconds};
}
Wait RealSeconds(float seconds) {
    return {Wait::Kind::Real, seconds};
}
Wait NextFrame() {
    // Even a zero wait suspends, since `BeginWait` skips only conditions that already hold.
    return RealSeconds(0);
}
Wait NextFixedStep() {
    return {Wait::Kind::FixedStep, 0};
}
Wait Until(Predicate condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait While(Predicate condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

void RoutineHandle::Stop() const {
    if (const auto thread = _thread) { // the handle itself may live in the frame that is destroyed
        thread->Stop();
    }
}

bool RoutineHandle::IsRunning() const {
    return _thread && _thread->IsRunning();
}

Wait RoutineHandle::operator co_await() const {
    // The captured copy of the handle keeps the thread object alive while it is watched. The wait
    // also ends if that routine is stopped or fails.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle StartRoutine(Routine routine) {
    return StartRoutine(std::move(routine), {});
}

RoutineHandle StartRoutine(Routine routine, const std::function<void(const RoutineHandle&)>& beforeFirstStep) {
    const auto thread = std::make_shared<RoutineThread>(std::move(routine));
    App::Get<RoutineScheduler>().threads.push_back(thread);
    RoutineHandle handle(thread);
    if (beforeFirstStep) {
        // The caller gets the handle before any step is taken here, so it can store it or even
        // stop the routine, in which case `Advance` resumes nothing.
        beforeFirstStep(handle);
    }
    thread->Advance(false);
    return handle;
}

int RunningRoutineCount() {
    // Stopped threads can stay listed until the next sweep, so the list's size would count too
    // many.
    return static_cast<int>(std::ranges::count_if(App::Get<RoutineScheduler>().threads, &RoutineThread::IsRunning));
}
