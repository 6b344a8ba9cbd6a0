#pragma once

#include "Core/Math.h"
#include "KorvaltSignals.Runtime/SignalBase.h"

namespace KorvaltSignals {

/// The ways to subscribe to a signal whose handlers are of type `Handler`. Every change acts at once, also during a
/// dispatch; a subscription ends with its owner.
///
///     onPayed.On(this, &Spawner::Begin)->Priority(1000)->When([this] { return _ready; });
///     onPayed.On(listening, {this, &Spawner::Begin}, /*single*/ true);
///     onPayed.Off(this, &Spawner::Begin);
template <class Handler>
class ABaseSignal : public SignalBase {
public:
    using SignalBase::Has;
    using SignalBase::Off;
    using SignalBase::On;
    using SignalBase::Once;

    bool Has(const Handler& handler) const { return Find(handler) != nullptr; }
    SignalCallbackPtr Get(const Handler& handler) const { return Find(handler); }

    /// With `single`, an equal handler that is listed already is returned unchanged instead.
    SignalCallbackPtr On(const Handler& handler, bool single = false) { return Add(handler, false, single); }
    SignalCallbackPtr Once(const Handler& handler, bool single = false) { return Add(handler, true, single); }
    /// Removes every equal handler; never fails.
    SignalCallbackPtr Off(const Handler& handler) { return Remove(handler); }

    SignalCallbackPtr On(bool isOn, const Handler& handler, bool single = false) {
        return isOn ? On(handler, single) : Off(handler);
    }
    SignalCallbackPtr Once(bool isOn, const Handler& handler, bool single = false) {
        return isOn ? Once(handler, single) : Off(handler);
    }

    template <OwnerPointer Pointer, class Function>
    SignalCallbackPtr On(const Pointer& owner, const Function& function, bool single = false) {
        return On(Handler(owner, function), single);
    }
    template <OwnerPointer Pointer, class Function>
    SignalCallbackPtr Once(const Pointer& owner, const Function& function, bool single = false) {
        return Once(Handler(owner, function), single);
    }
    template <OwnerPointer Pointer, class Function>
    SignalCallbackPtr Off(const Pointer& owner, const Function& function) {
        return Off(Handler(owner, function));
    }
};

/// A typed event. Hub signals are empty classes derived from this; one signal relays into another with
/// `from.On(&to, &To::Dispatch)`. What a handler throws ends the pass and reaches the dispatcher.
template <class... Args>
class ASignal : public ABaseSignal<SignalHandler<Args...>> {
public:
    void Dispatch(Args... args) {
        const typename SignalHandler<Args...>::Arguments arguments(args...);
        this->DispatchInternal(&arguments);
    }

protected:
    ASignal() = default;
};

/// A local signal, held in a field.
template <class... Args>
class TheSignal : public ASignal<Args...> {};

using TheSignalInt = TheSignal<int>;
using TheSignalUint = TheSignal<unsigned>;
using TheSignalDouble = TheSignal<double>;
using TheSignalFloat = TheSignal<float>;
using TheSignalBool = TheSignal<bool>;
using TheSignalString = TheSignal<std::string>;
using TheSignalColor = TheSignal<Color>;
using TheSignalVector2 = TheSignal<Vector2>;
using TheSignalVector3 = TheSignal<Vector3>;
using TheSignalVector4 = TheSignal<Vector4>;

}
