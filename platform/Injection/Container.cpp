/*
 * Resolves, makes and injects services in a chain of nested containers. A request climbs from the
 * container asked towards the root until one has a fitting binding, and that container supplies
 * the instance, which may set off further requests. Components of scene trees wait in a queue
 * until their turn comes or something asks for them sooner. The destructor releases the owned
 * objects but does not run the dispose hooks, which is left to Dispose.
 */
#include "Injection/Container.h"

#include "Core/App.h"
#include "Injection/Context.h"
#include "Injection/Startup.h"

namespace {

struct StaticContainer {
    StaticContainer() {
        Scenes::Get(); // the scenes shut down first, and with them every container below this one
        App::Current().onShutDown.Add(&container, &Container::Dispose);
    }

    Container container{"Static", nullptr};
};

std::string Request(const TypeQuery& contract, std::string_view id, const Object* consumer) {
    std::string text(contract.name);
    if (!id.empty()) {
        text += fmt::format(" with the id \"{}\"", id);
    }
    if (consumer) {
        text += fmt::format(", which {} needs", TypeName(typeid(*consumer)));
    }
    if (const auto* component = dynamic_cast<const Component*>(consumer)) {
        text += fmt::format(" on \"{}\"", component->sceneObject()->path());
    }
    return text;
}

}

void InitializableManager::Add(IInitializable* initializable, int order) const {
    App::Get<Startup>().Add(initializable, order, _containerSerial);
}

void* Injector::One(const TypeQuery& contract, std::string_view id, bool required) {
    return _container.ResolveOne(contract, id, _consumer, required);
}

std::vector<void*> Injector::All(const TypeQuery& contract, bool localOnly) {
    std::vector<void*> found;
    // The container's own matches come first, then each parent's. Bindings limited to this
    // consumer and general ones are both included, but none that has an id.
    for (Container* container = &_container; container; container = localOnly ? nullptr : container->_parent.get()) {
        for (std::size_t i = 0; i < container->_bindings.size(); ++i) {
            if (Binding& binding = container->_bindings[i]; binding.Answers(contract, {}, _consumer)) {
                found.push_back(contract.cast(container->InstanceOf(binding)));
            }
        }
    }
    return found;
}

Container& Container::Static() {
    return App::Get<StaticContainer>().container;
}

Container::Container(std::string name, Container* parent, SceneObject* home)
    : _name(std::move(name)), _parent(parent), _home(home), _initializables(App::Get<Startup>().NextContainerSerial()) {
    BindInstance(this);
    BindInstance(&_initializables);
}

Container::~Container() {
    Expire();
    // Last in, first out. A service is listed before its own injection, so a dependency made
    // during that injection is released before it.
    while (!_owned.empty()) {
        _owned.pop_back();
    }
}

Binding& Container::AddInstance(const TypeQuery& type, Object* instance) {
    if (!instance) {
        throw std::logic_error(fmt::format("The {} to bind in the container \"{}\" is not set.", type.name, _name));
    }
    return _bindings.emplace_back(Binding{.concrete = &type, .instance = instance});
}

void Container::BindAuthored(Component* component, std::string_view id) {
    Binding& binding = AddInstance(TypeQuery::Of<Component>(), component);
    binding.answersToAnyBase = true;
    binding.id = id;
}

void* Container::ResolveOne(const TypeQuery& contract, std::string_view id, Object* consumer, bool required) {
    for (Container* container = this; container; container = container->_parent) {
        if (Binding* binding = container->FindLocal(contract, id, consumer)) {
            // The container that holds the binding supplies the instance, so a service made by a
            // parent gets its dependencies from there, not from the child that asked.
            return contract.cast(container->InstanceOf(*binding));
        }
    }
    if (required) {
        throw std::logic_error(
            fmt::format("The container \"{}\" has no binding for {}.", _name, Request(contract, id, consumer)));
    }
    return nullptr;
}

// The highest rank wins: 3 for a binding limited to this consumer, 2 for an ordinary one, 1 for an
// authored one that matches by cast. Two ordinary bindings tie, but one of rank 3 after them
// clears the tie. A tie left at the end throws, even for an optional request.
Binding* Container::FindLocal(const TypeQuery& contract, std::string_view id, Object* consumer) {
    const auto precedence = [](const Binding* binding) {
        return !binding ? 0 : binding->onlyConsumer ? 3 : binding->answersToAnyBase ? 1 : 2;
    };
    Binding* best = nullptr;
    bool tied = false;
    for (Binding& binding : _bindings) {
        if (precedence(&binding) >= precedence(best) && binding.Answers(contract, id, consumer)) {
            tied = precedence(&binding) == precedence(best);
            best = &binding;
        }
    }
    if (tied) {
        throw std::logic_error(
            fmt::format("The container \"{}\" has several bindings for {}.", _name, Request(contract, id, consumer)));
    }
    return best;
}

Object* Container::InstanceOf(Binding& binding) {
    Object* instance = binding.instance;
    if (!instance && binding.make && !binding.instance.IsDestroyed()) {
        // The flag stays up through the injection below, so a transient that needs itself throws
        // here instead of recursing without end. A kept instance is found before this check.
        if (std::exchange(binding.isBeingMade, true)) {
            throw std::logic_error(fmt::format("Making a {} needs one to exist already.", binding.concrete->name));
        }
        const std::unique_ptr<bool, void (*)(bool*)> reset(&binding.isBeingMade, [](bool* flag) { *flag = false; });
        const Binding::Made made = binding.make(*this);
        instance = made.object;
        if (!binding.transient) {
            binding.instance = instance; // known before it is injected, so that member cycles resolve
        }
        if (made.owned) {
            // Transients are kept as well, so each lives at least as long as the container.
            _owned.push_back(made.owned);
            if (auto* injectable = dynamic_cast<Injectable*>(instance)) {
                Inject(*injectable);
            }
        }
    }
    if (!instance) {
        throw std::logic_error(
            fmt::format("The {} that the container \"{}\" binds does not exist.", binding.concrete->name, _name));
    }
    // A component still waiting in a queue is injected now, by the container that queued it, so
    // that the asker does not get it bare.
    if (auto* injectable = dynamic_cast<Injectable*>(instance); injectable && injectable->_queuedIn) {
        injectable->_queuedIn->Inject(*injectable);
    }
    return instance;
}

void Container::Inject(Injectable& target) {
    // Marked before the work starts, so a cycle that leads back here ends at once. In such a cycle
    // an object can be handed out before its Construct has run.
    if (std::exchange(target._injected, true)) {
        return;
    }
    target._queuedIn = nullptr;
    App::Get<Startup>().Build([&] {
        Injector injector(*this, dynamic_cast<Object*>(&target));
        target.Inject(injector);
        target.Construct();
    });
}

void Container::InjectTree(SceneObject& root) {
    // Only what this call adds is handled. With 5 entries waiting and 3 added, entries 5 to 7 are
    // injected and the queue shrinks back to 5, so a tree made during another injection leaves the
    // outer entries alone.
    const std::size_t first = _queued.size();
    QueueForInject(root);
    App::Get<Startup>().Build([&] { InjectQueued(first); });
}

void Container::QueueForInject(SceneObject& root) {
    // The home of an object context carries that very context, and stopping there would leave its
    // whole tree out.
    if (auto* context = root.GetComponent<ObjectContext>(); context && &root != _home) {
        Queue(*context); // what lies inside is that context's own business
        return;
    }
    for (Injectable* injectable : root.GetComponents<Injectable>()) {
        Queue(*injectable);
    }
    for (const auto& child : root.children()) {
        QueueForInject(*child);
    }
}

void Container::Queue(Injectable& target) {
    if (!target._injected) {
        target._queuedIn = this;
        _queued.emplace_back(&target);
    }
}

void Container::InjectQueued(std::size_t first) {
    for (std::size_t i = first; i < _queued.size(); ++i) {
        if (Injectable* target = _queued[i]) {
            Inject(*target);
        }
    }
    _queued.resize(first);
}

SceneObject* Container::CreateObject(std::string name, Transform* parent) {
    SceneObject* object = SceneObject::Create(std::move(name), parent);
    Settle(*object);
    return object;
}

void Container::Settle(SceneObject& made) {
    if (!made.transform()->parent() && made.scene() != Scenes::Get().persistent()) {
        (_home ? _home->scene() : Scenes::Get().persistent())->MoveToRoot(made);
    }
    InjectTree(made);
}

void Container::ResolveRoots() {
    App::Get<Startup>().Build([this] {
        // Takes only what was bound since the last call: with 10 bindings then and 12 now, entries
        // 10 and 11. Anything bound while this runs waits for the next call.
        const std::size_t first = std::exchange(_resolvedBindingCount, _bindings.size());
        const std::size_t end = _bindings.size();
        for (std::size_t i = first; i < end; ++i) {
            if (_bindings[i].eager) {
                InstanceOf(_bindings[i]);
            }
        }
        InjectQueued(0);
        // A binding that names a hook is made here at the latest, even if it is not eager.
        for (std::size_t i = first; i < end; ++i) {
            TakeUpHooks(_bindings[i]);
        }
    });
}

void Container::TakeUpHooks(Binding& binding) {
    if (binding.Names(TypeQuery::Of<IInitializable>())) {
        Object* instance = InstanceOf(binding);
        _initializables.Add(dynamic_cast<IInitializable*>(instance), ExecutionOrderOf(*instance));
    }
    App& app = App::Current();
    TakeUpTicks(binding, _fixedTickables, app.On(FramePhase::FixedUpdate), &IFixedTickable::FixedTick);
    TakeUpTicks(binding, _tickables, app.On(FramePhase::Update), &ITickable::Tick);
    TakeUpTicks(binding, _lateTickables, app.On(FramePhase::LateUpdate), &ILateTickable::LateTick);
    TakeUp(binding, _disposables);
}

template <class Hook>
bool Container::TakeUp(Binding& binding, Hooks<Hook>& hooks) {
    if (!binding.Names(TypeQuery::Of<Hook>())) {
        return false;
    }
    Object* instance = InstanceOf(binding);
    const int order = ExecutionOrderOf(*instance);
    // Equal orders keep the order of binding: into -5, 0, 5 a new 0 goes just before the 5.
    const auto place = std::ranges::upper_bound(hooks.byOrder, order, {}, [](const auto& hook) { return hook.first; });
    hooks.byOrder.emplace(place, order, dynamic_cast<Hook*>(instance));
    return true;
}

template <class Hook>
void Container::TakeUpTicks(Binding& binding, Hooks<Hook>& hooks, Event<>& step, void (Hook::*tick)()) {
    // TakeUp has to run first, since every hook must join the list. One subscription then serves
    // the whole list.
    if (!TakeUp(binding, hooks) || hooks.frameStep.IsActive()) {
        return;
    }
    hooks.frameStep = step.Add(this, [this, &hooks, tick] {
        // The list can grow during a tick, so its size is read each time. Activity is checked
        // before each hook, so one that deactivates the home also stops those after it.
        for (std::size_t i = 0; i < hooks.byOrder.size() && (!_home || _home->activeInHierarchy()); ++i) {
            if (Hook* hook = hooks.byOrder[i].second) {
                Log::Guard([&] { (hook->*tick)(); });
            }
        }
    });
}

int Container::ExecutionOrderOf(const Object& object) const {
    // Looks up the exact runtime class, so an order bound for a base does not reach its
    // subclasses.
    const auto found = _executionOrders.find(typeid(object));
    return found == _executionOrders.end() ? 0 : found->second;
}

void Container::Dispose() {
    _fixedTickables.frameStep.Dispose();
    _tickables.frameStep.Dispose();
    _lateTickables.frameStep.Dispose();
    // The ticks have ended by now, so none follows a disposal. Orders 0, 5 and 9 run as 9, 5, 0,
    // and each entry is removed, so a second call finds nothing to do.
    for (auto& disposables = _disposables.byOrder; !disposables.empty(); disposables.pop_back()) {
        if (IDisposable* disposable = disposables.back().second) {
            Log::Guard([&] { disposable->Dispose(); });
        }
    }
}
