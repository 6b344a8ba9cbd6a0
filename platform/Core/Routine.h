#pragma once

#include "Core/Callback.h"

#include <coroutine>
#include <exception>
#include <memory>

class RoutineThread;

/// Work spread over frames, written as a coroutine. A routine is a member function that takes its arguments by value;
/// it belongs to the object it is a member of, and is never resumed after that object is gone. It does nothing until
/// it is started or awaited, then runs at once up to its first wait.
///
///     Routine Door::OpenBriefly(float seconds) { Open(); co_await Seconds(seconds); co_await Close(); }
///     _opening = StartRoutine(OpenBriefly(2));
///     _opening.Stop();
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        template <class Self, class... Args>
            requires std::is_base_of_v<Object, std::remove_cvref_t<Self>>
        promise_type(Self& self, const Args&...) : owner(&self) {}

        struct Finish : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Owner owner;
        Frame caller;
        RoutineThread* thread = nullptr;
        std::exception_ptr failure;
    };

    /// An empty routine, which finishes at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    bool await_ready() const { return !_frame; }
    std::coroutine_handle<> await_suspend(Frame caller);
    /// Passes on what the awaited routine threw.
    void await_resume() const;

private:
    friend class RoutineThread;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// What a routine waits for. Made by the functions below; waits are checked once a frame, after the tweens.
class [[nodiscard]] Wait {
public:
    enum class Kind { Scaled, Real, Condition, FixedStep };

    Wait(Kind kind, float seconds, Predicate condition = {})
        : _kind(kind), _seconds(seconds), _condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    friend class RoutineThread;

    Kind _kind;
    float _seconds;
    Predicate _condition;
};

/// Timed waits last at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
/// Resumes in the next fixed step.
Wait NextFixedStep();
/// Does not wait at all if the condition already holds.
Wait Until(Predicate condition);
Wait While(Predicate condition);

/// A started routine. Dropping the handle does not stop it. Awaiting the handle waits for its end, whatever ends it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineThread> thread) : _thread(std::move(thread)) {}

    /// Also stops what it awaits. A routine that stops itself runs on to its next `co_await`. Safe on any handle.
    void Stop() const;
    bool IsRunning() const;
    Wait operator co_await() const;
    bool operator==(const RoutineHandle&) const = default;

private:
    std::shared_ptr<RoutineThread> _thread;
};

/// Starts a routine that no scene object hosts. Components use their own `StartRoutine`.
RoutineHandle StartRoutine(Routine routine);

/// Makes the handle known before the routine's first step, so that the step can already be stopped through it.
RoutineHandle StartRoutine(Routine routine, const std::function<void(const RoutineHandle&)>& beforeFirstStep);

/// How many routines are running, for leak checks.
int RunningRoutineCount();
