#pragma once

#include "Injection/Factory.h"
#include "KorvaltCore.Game/Module.h"

namespace KorvaltCore::Game {

/// What the two template factories share.
class TemplateFactoryBase : public Service {
public:
    void Inject(Injector& inject) override { inject(_container); }

protected:
    /// The T of an injected copy of the template's object. Throws if there is no template.
    template <class T>
    T* Make(const Component* original, Transform* parent) {
        if (!original) {
            throw std::invalid_argument(fmt::format("There is no template to make a {} from.", TypeName<T>()));
        }
        return _container->Instantiate(original->sceneObject(), parent)->template GetComponent<T>();
    }

private:
    Ref<Container> _container;
};

/// Makes injected copies of a template under a parent.
template <class T>
class TemplateFactoryEx final : public Implements<TemplateFactoryBase, IFactory<T, const Component*, Transform*>> {
public:
    T* Create(const Component* original, Transform* parent) override {
        return this->template Make<T>(original, parent);
    }
};

/// Makes injected copies of a template at the root of the scene.
template <class T>
class TemplateFactorySelf final : public Implements<TemplateFactoryBase, IFactory<T, const T*>> {
public:
    T* Create(const T* original) override { return this->template Make<T>(original, nullptr); }
};

}
