#pragma once

#include "Core/Event.h"
#include "Injection/Binding.h"
#include "Scene/Scene.h"

#include <deque>
#include <typeindex>

/// Lets an object that is not bound, usually a component, join its container's start from its `Construct`.
class InitializableManager final : public Object {
public:
    explicit InitializableManager(int containerSerial) : _containerSerial(containerSerial) {}

    void Add(IInitializable* initializable, int order = 0) const;

private:
    int _containerSerial;
};

/// Makes, owns and wires up services. Containers nest (static, project, scene, objects), and each sees its parents'
/// bindings. A context owns its container, and the services die with it. Every container offers itself and its
/// `InitializableManager` for injection.
///
///     container.Bind<PauseController>().AsSelfAndInterfaces().Eager();
///     container.BindInstance(_view).WhenInjectedInto<SpotController>();
///     VisitorView* visitor = container.Instantiate(_visitorTemplate, parent);
class Container final : public Object {
public:
    /// The root of all containers, which lives as long as the app.
    static Container& Static();

    /// `home` is the context's object: what the container makes joins its scene, and ticks stop while it is inactive.
    Container(std::string name, Container* parent, SceneObject* home = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container() override;

    /// Binds a class that the container makes, with these constructor arguments.
    template <class T, class... Args>
    Binder<T> Bind(Args... args) {
        return Add<T>([... args = std::move(args)](Container&) {
            std::shared_ptr<Object> made(std::unique_ptr<Object>(new T(args...)));
            return Binding::Made{made.get(), made};
        });
    }

    /// Binds an existing object, which its owner injects. A shared one is kept alive by the container.
    template <class Pointer>
    auto BindInstance(const Pointer& instance) {
        auto* raw = RawPointer(instance);
        using T = std::remove_pointer_t<decltype(raw)>;
        if constexpr (std::is_convertible_v<Pointer, std::shared_ptr<Object>>) {
            _owned.push_back(instance);
        }
        return Binder<T>(AddInstance(TypeQuery::Of<T>(), dynamic_cast<Object*>(raw)));
    }

    /// Binds a plain value, for `Injector::Value`.
    template <class T>
    Binder<BoundValue<T>> BindValue(T value) {
        return BindInstance(std::make_shared<BoundValue<T>>(std::move(value)));
    }

    /// Binds whatever the function finds or makes when the binding is first needed. The container does not own it.
    template <class T>
    Binder<T> BindFrom(std::function<T*(Container&)> find) {
        return Add<T>([find = std::move(find)](Container& container) {
            return Binding::Made{dynamic_cast<Object*>(find(container))};
        });
    }

    template <class T>
    Binder<T> BindComponentInScene(bool includeInactive = false) {
        return BindFrom<T>([=](Container&) { return Scenes::Get().FindComponent<T>(includeInactive); });
    }

    template <class T>
    Binder<T> BindNewComponent(std::string objectName) {
        return BindFrom<T>([objectName = std::move(objectName)](Container& container) {
            return container.CreateComponent<T>(objectName);
        });
    }

    /// Binds the component of a new instance of the template.
    template <class T>
    Binder<T> BindTemplate(Ref<T> original) {
        return BindFrom<T>([=](Container& container) { return container.Instantiate(original); });
    }

    /// Binds a component to its class, all its bases and all its interfaces, but not to the container's hooks.
    void BindAuthored(Component* component, std::string_view id);

    /// Where the hooks of that class run among the others; the default is 0.
    template <class T>
    void BindExecutionOrder(int order) {
        _executionOrders[typeid(T)] = order;
    }

    template <class T>
    T* Resolve(std::string_view id = {}) {
        return static_cast<T*>(ResolveOne(TypeQuery::Of<T>(), id, nullptr, true));
    }
    /// Null if nothing is bound.
    template <class T>
    T* TryResolve(std::string_view id = {}) {
        return static_cast<T*>(ResolveOne(TypeQuery::Of<T>(), id, nullptr, false));
    }

    /// Injects and constructs an object, unless that has been done.
    void Inject(Injectable& target);
    /// Injects every component of the tree, inactive ones too, and runs the contexts inside it.
    void InjectTree(SceneObject& root);

    /// Makes and injects an object that is not bound; the caller owns it.
    template <class T, class... Args>
    std::shared_ptr<T> Create(Args&&... args) {
        auto made = std::make_shared<T>(std::forward<Args>(args)...);
        Inject(*made);
        return made;
    }

    /// Like the scene's `Instantiate`, and then injects the copy.
    template <class Pointer>
    auto* Instantiate(const Pointer& original, Transform* parent = nullptr,
                      const std::optional<Placement>& placement = {}) {
        auto* copy = ::Instantiate(original, parent, placement);
        Settle(*copy->sceneObject());
        return copy;
    }

    SceneObject* CreateObject(std::string name, Transform* parent = nullptr);

    /// A new object that carries a new, injected component.
    template <class T>
    T* CreateComponent(std::string objectName, Transform* parent = nullptr) {
        SceneObject* object = CreateObject(std::move(objectName), parent);
        T* component = object->AddComponent<T>();
        InjectTree(*object);
        return component;
    }

    /// Notes the tree's components for `ResolveRoots`. One that is asked for earlier is injected then.
    void QueueForInject(SceneObject& root);
    /// Makes the eager bindings, injects the queued components, and takes up the hooks. It may be called again after
    /// more has been bound.
    void ResolveRoots();
    /// Runs the dispose hooks, and ends the ticks.
    void Dispose();

    const std::string& name() const { return _name; }
    bool isInstalling = false;

private:
    friend class Injector;

    template <class Hook>
    struct Hooks {
        std::vector<std::pair<int, Ref<Hook>>> byOrder;
        Subscription frameStep;
    };

    template <class T>
    Binder<T> Add(std::function<Binding::Made(Container&)> make) {
        return Binder<T>(_bindings.emplace_back(Binding{.concrete = &TypeQuery::Of<T>(), .make = std::move(make)}));
    }
    Binding& AddInstance(const TypeQuery& type, Object* instance);

    void* ResolveOne(const TypeQuery& contract, std::string_view id, Object* consumer, bool required);
    Binding* FindLocal(const TypeQuery& contract, std::string_view id, Object* consumer);
    Object* InstanceOf(Binding& binding);
    void Queue(Injectable& target);
    void InjectQueued(std::size_t first);
    void Settle(SceneObject& made);
    void TakeUpHooks(Binding& binding);
    template <class Hook>
    bool TakeUp(Binding& binding, Hooks<Hook>& hooks);
    template <class Hook>
    void TakeUpTicks(Binding& binding, Hooks<Hook>& hooks, Event<>& step, void (Hook::*tick)());
    int ExecutionOrderOf(const Object& object) const;

    std::string _name;
    Ref<Container> _parent;
    Ref<SceneObject> _home;
    InitializableManager _initializables;
    std::deque<Binding> _bindings;
    std::size_t _resolvedBindingCount = 0;
    std::unordered_map<std::type_index, int> _executionOrders;
    std::vector<Ref<Injectable>> _queued;
    std::vector<std::shared_ptr<Object>> _owned; // in order of creation
    Hooks<ITickable> _tickables;
    Hooks<IFixedTickable> _fixedTickables;
    Hooks<ILateTickable> _lateTickables;
    Hooks<IDisposable> _disposables;
};
