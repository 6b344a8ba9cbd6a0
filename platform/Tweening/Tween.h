#pragma once

#include "Core/Math.h"
#include "Core/Routine.h"
#include "Tweening/Ease.h"
#include "Tweening/TweenId.h"

#include <functional>
#include <memory>
#include <vector>

class Transform;
class TweenState;

enum class LoopMode { Restart, Yoyo };

enum class RotateMode {
    Shortest,
    /// Runs through the angles as they are written, so (0, 720, 0) is two full turns.
    Beyond360,
};

/// A handle to a change over time. The app owns the tween itself, until it completes, is killed, or its target or a
/// linked object dies; a handle is cheap to copy, may be dropped, and is safe to use when empty or finished.
///
/// A tween starts at the next tween step of the frame loop, so it can be set up after it is made. It reads its start
/// value when its delay is over. Unless told otherwise it eases out-quad and runs in scaled time.
///
///     Tween::Kill(this);
///     Tween::Scale(transform(), 1.0f, 0.5f).Ease(Ease::OutBack).Id(this).OnComplete({this, &Button::Pulse});
///     co_await Tween::Jump(crate, shelf->position(), 1, 1, 0.3f);
class Tween {
public:
    static constexpr int Forever = -1;

    /// Applies a progress, which runs from 0 to 1 and may overshoot.
    using Motion = std::function<void(float progress)>;

    Tween() = default;

    // Transforms. The transform is the tween's target.

    static Tween Move(Transform* target, Vector3 to, float seconds);
    static Tween LocalMove(Transform* target, Vector3 to, float seconds);
    static Tween LocalMoveX(Transform* target, float to, float seconds);
    static Tween LocalMoveY(Transform* target, float to, float seconds);
    static Tween Scale(Transform* target, Vector3 to, float seconds);
    static Tween Scale(Transform* target, float to, float seconds) { return Scale(target, Vector3(to), seconds); }
    static Tween Rotate(Transform* target, Quaternion to, float seconds);
    static Tween Rotate(Transform* target, Vector3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Transform* target, Quaternion to, float seconds);
    static Tween LocalRotate(Transform* target, Vector3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
    static Tween LookAt(Transform* target, Vector3 point, float seconds);
    /// Travels at an even pace, in arcs that rise `power` above the straight line.
    static Tween Jump(Transform* target, Vector3 to, float power, int jumps, float seconds);
    static Tween LocalJump(Transform* target, Vector3 to, float power, int jumps, float seconds);
    /// Follows a Catmull-Rom curve from the first point to the last, measured in `resolution` pieces a segment.
    static Tween Path(Transform* target, std::vector<Vector3> points, float seconds, int resolution = 10);
    static Tween LocalPath(Transform* target, std::vector<Vector3> points, float seconds, int resolution = 10);
    /// Swings out by `punch` and dies down. `vibrato` is swings a second; `elasticity` how far it swings the other way.
    static Tween PunchScale(Transform* target, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    /// Jitters within `strength` of the local position and dies down.
    static Tween ShakePosition(Transform* target, Vector3 strength, float seconds, int vibrato = 10);

    // Anything else.

    /// Hands each value to the callback, and dies with the callback's owner. It has no target.
    static Tween Value(float from, float to, float seconds, Callback<float> apply);

    /// Moves a number, vector or colour of an object from its current value. The accessors are member functions, or
    /// callables that take the target first: `Tween::To(group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, 1.0f,
    /// 0.4f)`.
    template <class Pointer, class Getter, class Setter, class T>
    static Tween To(const Pointer& target, Getter get, Setter set, T to, float seconds) {
        auto* object = RawPointer(target);
        return Custom(Owner::Of(object), seconds, [=]() -> Motion {
            using Kept = std::remove_cvref_t<decltype(std::invoke(get, object))>;
            return [object, set, from = Kept(std::invoke(get, object)), end = Kept(to)](float progress) {
                std::invoke(set, object, progress == 1 ? end : Math::LerpUnclamped(from, end, progress));
            };
        });
    }

    /// The same for a public member: `Tween::To(source, &AudioSource::volume, 0.0f, 1)`.
    template <class Pointer, class Member, class Class, class T>
    static Tween To(const Pointer& target, Member Class::* member, T to, float seconds) {
        return To(target, member, [member](Class* object, Member value) { object->*member = value; }, to, seconds);
    }

    /// `begin` runs when the tween starts. Neither it nor its motion runs once the target is gone.
    static Tween Custom(Owner target, float seconds, std::function<Motion()> begin);

    /// Runs in unscaled time, unless `.Unscaled(false)` follows.
    static Tween DelayedCall(float seconds, Callback<> callback);

    // Groups. A tween inside a sequence belongs to the sequence, and is not found by these.

    /// Kills every tween that has this id, or this object as its target. Nothing completes.
    static void Kill(const TweenId& idOrTarget);
    static bool IsTweening(const TweenId& idOrTarget);
    /// Advances the tweens marked `Manual`.
    static void ManualUpdate(float deltaTime, float unscaledDeltaTime);
    /// Reserves room; it is not a limit.
    static void SetCapacity(int tweens, int sequences);
    /// For leak checks.
    static int ActiveCount();

    // Settings, to be made before it starts.

    Tween Ease(::Ease ease) const;
    Tween Delay(float seconds) const;
    /// How many times it plays in all; each leg of a yoyo counts as one.
    Tween Loops(int count, LoopMode type = LoopMode::Restart) const;
    Tween Id(TweenId id) const;
    /// Makes it die with that object too.
    Tween Link(Owner object) const;
    Tween Unscaled(bool unscaled = true) const;
    Tween Manual() const;
    /// Callbacks add to those already there. The start comes after the delay.
    Tween OnStart(Callback<> callback) const;
    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;

    /// Skips completion. Legal inside any callback.
    void Kill() const;
    bool IsActive() const;
    /// Seconds over all loops, without the delay.
    float duration() const;
    float elapsed() const;
    /// Waits for its end, whatever ends it.
    Wait operator co_await() const;
    bool operator==(const Tween&) const = default;

private:
    friend class Sequence;

    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    template <class Change>
    Tween With(Change change) const;

    std::shared_ptr<TweenState> _state;
};

/// Tweens, pauses and callbacks on one timeline. It takes over the tweens it is given: they follow its clock and die
/// with it, and one whose target is gone is skipped. A default-made `Sequence` is an empty handle that takes no steps;
/// a function that may build on its caller's sequence declares `Sequence sequence = Sequence::Create()`.
///
///     Sequence::Create().Id(this).AppendInterval(delay).Append(fadeIn).Join(scaleUp).AppendCallback({this,
///     &Dialog::OnShown});
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    /// After everything that it holds so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback<> callback) const;
    /// Together with the step that was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence InsertCallback(float atSeconds, Callback<> callback) const;

    Sequence Delay(float seconds) const { return Sequence(Tween::Delay(seconds)); }
    /// Every round starts from the values of the first.
    Sequence Loops(int count) const { return Sequence(Tween::Loops(count)); }
    Sequence Id(TweenId id) const { return Sequence(Tween::Id(std::move(id))); }
    Sequence Link(Owner object) const { return Sequence(Tween::Link(std::move(object))); }
    Sequence Unscaled(bool unscaled = true) const { return Sequence(Tween::Unscaled(unscaled)); }
    Sequence Manual() const { return Sequence(Tween::Manual()); }
    Sequence OnStart(Callback<> callback) const { return Sequence(Tween::OnStart(std::move(callback))); }
    Sequence OnUpdate(Callback<> callback) const { return Sequence(Tween::OnUpdate(std::move(callback))); }
    Sequence OnComplete(Callback<> callback) const { return Sequence(Tween::OnComplete(std::move(callback))); }

private:
    using Tween::Ease;

    explicit Sequence(Tween tween) : Tween(std::move(tween)) {}

    TweenState& timeline() const;
};
