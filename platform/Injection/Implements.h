#pragma once

#include "Core/Object.h"

template <class... Types>
struct TypeList {
    template <class... More>
    constexpr TypeList<Types..., More...> operator+(TypeList<More...>) const {
        return {};
    }
};

/// The interfaces that a class declared through `Implements`, those of its bases included.
template <class T>
constexpr auto InterfacesOf() {
    if constexpr (requires { typename T::Interfaces; }) {
        return typename T::Interfaces();
    } else {
        return TypeList<>();
    }
}

/// Derives from a base and some interfaces, and remembers the interfaces, so that a container can bind the class to
/// them. An interface that extends others names the first as its base.
///
///     class Desk final : public Implements<ControllerInternal, IInitializable, ITickable> { ... };
///     void Desk::Inject(Injector& inject) { Implements::Inject(inject); inject(view); }
///     container.Bind<Desk>().AsSelf().AsInterfaces();
template <class Base, class... Own>
class Implements : public Base, public Own... {
    using BaseIfInterface = std::conditional_t<std::is_base_of_v<Object, Base>, TypeList<>, TypeList<Base>>;

public:
    using Base::Base;
    using Interfaces =
        decltype(((InterfacesOf<Base>() + BaseIfInterface() + TypeList<Own...>()) + ... + InterfacesOf<Own>()));
};

// The hooks that a container calls on whatever is bound to them, by execution order.

class IInitializable : public Interface {
public:
    /// After every container that is being built has made and constructed all of its objects.
    virtual void Initialize() = 0;
};

class ITickable : public Interface {
public:
    virtual void Tick() = 0;
};

class IFixedTickable : public Interface {
public:
    virtual void FixedTick() = 0;
};

class ILateTickable : public Interface {
public:
    virtual void LateTick() = 0;
};

class IDisposable : public Interface {
public:
    /// In reverse order, while all the container's services still exist.
    virtual void Dispose() = 0;
};
