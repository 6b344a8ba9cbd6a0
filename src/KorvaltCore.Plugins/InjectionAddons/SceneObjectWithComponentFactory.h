#pragma once

#include "Injection/Factory.h"

namespace KorvaltCore::Tools {

/// Makes a named, empty scene object that carries a new, injected T.
template <class T>
class SceneObjectWithComponentFactory final : public Implements<Service, IFactory<T, std::string>> {
public:
    void Inject(Injector& inject) override { inject(_container); }
    T* Create(std::string name) override { return _container->CreateComponent<T>(std::move(name)); }

private:
    Ref<Container> _container;
};

}
