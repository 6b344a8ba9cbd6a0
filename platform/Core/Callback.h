#pragma once

#include "Core/Ref.h"

#include <functional>
#include <type_traits>

/// A function that is called on the spot, or kept only by something that dies with what it captures.
using Action = std::function<void()>;
using Predicate = std::function<bool()>;

/// A function together with the object it belongs to: once that owner is gone, calling it does nothing. The function
/// is a member function of the owner or any callable, and may leave out the arguments if it has no use for them.
///
///     Callback<int> onCount(this, &Counter::Show);
///     Callback<int> onAny(this, [this] { Blink(); });
///     onCount(3);
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class OwnerPointer, class Function>
        requires(!std::is_same_v<OwnerPointer, Owner>)
    Callback(const OwnerPointer& owner, Function function)
        : _owner(Owner::Of(RawPointer(owner))), _function(Adapt(RawPointer(owner), std::move(function))) {}

    /// For passing on a function whose owner is only known as an `Owner`.
    Callback(Owner owner, std::function<void(Args...)> function)
        : _owner(std::move(owner)), _function(std::move(function)) {}

    void operator()(Args... args) const {
        if (*this) {
            _function(std::forward<Args>(args)...);
        }
    }

    /// Whether a call would run anything.
    explicit operator bool() const { return _owner.IsAlive() && _function; }
    const Owner& owner() const { return _owner; }

private:
    template <class Target, class Function>
    static std::function<void(Args...)> Adapt([[maybe_unused]] Target* target, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if constexpr (std::is_invocable_v<Function, Target*, Args...>) {
                return [target, function](Args... args) { (target->*function)(std::forward<Args>(args)...); };
            } else {
                return [target, function](Args...) { (target->*function)(); };
            }
        } else if constexpr (std::is_invocable_v<Function&, Args...>) {
            return function;
        } else {
            return [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    Owner _owner;
    std::function<void(Args...)> _function;
};
