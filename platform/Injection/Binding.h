#pragma once

#include "Injection/Injector.h"

#include <functional>
#include <memory>
#include <string>

/// One rule of a container: which requests it answers, and where the object comes from.
struct Binding {
    struct Made {
        Object* object = nullptr;
        /// Set if the container is to own and inject the object.
        std::shared_ptr<Object> owned;
    };

    const TypeQuery* concrete = nullptr;
    /// Empty means the concrete class.
    std::vector<const TypeQuery*> contracts;
    /// Answers to every class and interface that its instance can be cast to.
    bool answersToAnyBase = false;
    std::string id;
    const TypeQuery* onlyConsumer = nullptr;
    bool transient = false;
    bool eager = false;

    std::function<Made(Container&)> make;
    Ref<Object> instance;
    bool isBeingMade = false;

    bool Names(const TypeQuery& contract) const;
    bool Answers(const TypeQuery& contract, std::string_view wantedId, Object* consumer) const;
};

/// Tunes a binding that was just added. Untouched, it is one lazily made instance, found by its own class.
template <class Concrete>
class Binder {
public:
    explicit Binder(Binding& binding) : _binding(binding) {}

    /// The first call of these three replaces the default; later ones add to it.
    template <class... Contracts>
    Binder As() {
        static_assert((std::is_base_of_v<Contracts, Concrete> && ...));
        (_binding.contracts.push_back(&TypeQuery::Of<Contracts>()), ...);
        return *this;
    }
    Binder AsSelf() { return As<Concrete>(); }
    Binder AsInterfaces() {
        return [this]<class... Interfaces>(TypeList<Interfaces...>) {
            return this->template As<Interfaces...>();
        }(InterfacesOf<Concrete>());
    }
    Binder AsSelfAndInterfaces() { return AsSelf().AsInterfaces(); }

    Binder WithId(std::string_view id) {
        _binding.id = id;
        return *this;
    }

    /// Offered only to that class and its subclasses, for whom it wins over a binding offered to all.
    template <class Consumer>
    Binder WhenInjectedInto() {
        _binding.onlyConsumer = &TypeQuery::Of<Consumer>();
        return *this;
    }

    /// Made when the container resolves its roots, whether or not anyone asks for it.
    Binder Eager() {
        _binding.eager = true;
        return *this;
    }

    /// A new instance for every request.
    Binder Transient() {
        _binding.transient = true;
        return *this;
    }

private:
    Binding& _binding;
};
