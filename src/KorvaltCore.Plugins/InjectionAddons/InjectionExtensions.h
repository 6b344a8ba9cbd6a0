#pragma once

#include "Injection/Container.h"

namespace KorvaltCore::Tools {

/// The usual binding of a service: one instance, made at once, found by its class and by each of its interfaces.
template <class T, class... Args>
Binder<T> BindDefault(Container* container, Args... args) {
    return container->Bind<T>(std::move(args)...).AsSelfAndInterfaces().Eager();
}

template <class TContract, class TConcrete, class... Args>
Binder<TConcrete> BindInterfacesAndBaseTo(Container* container, Args... args) {
    return container->Bind<TConcrete>(std::move(args)...).template As<TContract>().AsInterfaces();
}

template <class TContract, class TConcrete, class... Args>
Binder<TConcrete> BindInterfacesAndBaseAndSelfTo(Container* container, Args... args) {
    return BindInterfacesAndBaseTo<TContract, TConcrete>(container, std::move(args)...).AsSelf();
}

template <class TContract, class TConcrete>
void BindInterfacesAndBaseToAsDefault(Container* container) {
    BindInterfacesAndBaseTo<TContract, TConcrete>(container).Eager();
}

}
