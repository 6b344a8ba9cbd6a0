#pragma once

#include "Core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>

namespace KorvaltSignals {

/// A handler without its argument types. Two are equal when they call the same member function of the same owner; a
/// lambda's handler equals only its own copies.
class HandlerBase {
public:
    bool operator==(const HandlerBase& other) const;
    bool IsAlive() const { return _body->owner.IsAlive(); }
    void Call(const void* arguments) const { _body->call(arguments); }

protected:
    using MemberKey = std::array<std::uintptr_t, 2>;

    HandlerBase(Owner owner, MemberKey member, std::function<void(const void*)> call);

private:
    struct Body {
        Owner owner;
        MemberKey member; // all zero for a lambda
        std::function<void(const void*)> call;
    };

    std::shared_ptr<const Body> _body;
};

template <class T>
concept OwnerPointer = std::is_pointer_v<T> || requires(const T& pointer) { pointer.get(); };

/// What a signal calls: a member function of the owner, or a lambda that belongs to it. It may leave out the signal's
/// arguments, and it never runs after the owner is gone.
template <class... Args>
class SignalHandler : public HandlerBase {
public:
    using Arguments = std::tuple<const Args&...>;

    template <OwnerPointer Pointer, class Function>
    SignalHandler(const Pointer& owner, const Function& function)
        : HandlerBase(Owner::Of(RawPointer(owner)), KeyOf(function), Erase(RawPointer(owner), function)) {}

private:
    template <class Function>
    static MemberKey KeyOf([[maybe_unused]] const Function& function) {
        MemberKey key{};
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof(function) <= sizeof(key));
            std::memcpy(key.data(), &function, sizeof(function));
        }
        return key;
    }

    template <class Target, class Function>
    static std::function<void(const void*)> Erase(Target* target, const Function& original) {
        return [=, function = original]([[maybe_unused]] const void* erased) mutable {
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                [[maybe_unused]] const auto& arguments = *static_cast<const Arguments*>(erased);
                if constexpr (!std::is_member_function_pointer_v<Function>) {
                    if constexpr (std::is_invocable_v<Function&, const Args&...>) {
                        function(std::get<Index>(arguments)...);
                    } else {
                        function();
                    }
                } else if constexpr (std::is_invocable_v<Function, Target*, const Args&...>) {
                    (target->*function)(std::get<Index>(arguments)...);
                } else {
                    (target->*function)();
                }
            }(std::index_sequence_for<Args...>());
        };
    }
};

}
