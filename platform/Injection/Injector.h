#pragma once

#include "Core/Ref.h"
#include "Injection/Implements.h"

#include <string_view>
#include <vector>

class Container;
class Injector;

/// Something that a container fills in. It lists its injected members in `Inject`, after calling its base's; once they
/// are all set, `Construct` runs, once. A dependency has been constructed before its user, unless they form a cycle.
///
///     void Desk::Inject(Injector& inject) { ControllerInternal::Inject(inject); inject(view); inject.Optional(ads); }
///     void Desk::Construct() { view->onServe.On(this, &Desk::Serve); }
class Injectable {
public:
    Injectable() = default;
    Injectable(const Injectable&) {}
    Injectable& operator=(const Injectable&) { return *this; }
    virtual ~Injectable() = default;

    virtual void Inject(Injector&) {}
    virtual void Construct() {}

    /// True from the moment a container begins to inject it.

private:
    friend class Container;

    Ref<Container> _queuedIn;
    bool _injected = false;
};

/// A plain class that lives in a container, which owns it.
class Service : public Object, public Injectable {};

/// A plain value, such as a string, as a container holds it.
template <class T>
struct BoundValue final : Object {
    explicit BoundValue(T value) : value(std::move(value)) {}
    T value;
};

/// Fills one object's members from its container. The nearest container's binding wins; a missing one is an error.
class Injector {
public:
    Injector(Container& container, Object* consumer) : _container(container), _consumer(consumer) {}

    template <class T>
    void operator()(Ref<T>& member, std::string_view id = {}) {
        member = static_cast<T*>(One(TypeQuery::Of<T>(), id, true));
    }

    /// Leaves the member empty if nothing is bound.
    template <class T>
    void Optional(Ref<T>& member, std::string_view id = {}) {
        member = static_cast<T*>(One(TypeQuery::Of<T>(), id, false));
    }

    template <class T>
    void Value(T& member, std::string_view id = {}) {
        member = static_cast<BoundValue<T>*>(One(TypeQuery::Of<BoundValue<T>>(), id, true))->value;
    }

    /// Everything bound to T, possibly nothing: this container's in binding order, then its parents'.
    template <class T>
    void operator()(std::vector<Ref<T>>& members) {
        Fill(members, false);
    }

    /// Only what this very container binds.
    template <class T>
    void Local(std::vector<Ref<T>>& members) {
        Fill(members, true);
    }

private:
    template <class T>
    void Fill(std::vector<Ref<T>>& members, bool localOnly) {
        members.clear();
        for (void* found : All(TypeQuery::Of<T>(), localOnly)) {
            members.emplace_back(static_cast<T*>(found));
        }
    }

    void* One(const TypeQuery& contract, std::string_view id, bool required);
    std::vector<void*> All(const TypeQuery& contract, bool localOnly);

    Container& _container;
    Object* _consumer;
};
