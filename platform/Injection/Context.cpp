/*
 * Gives the project, scenes and single objects containers of their own. A context makes its
 * container, queues the objects in its care, binds authored components, runs its installers and
 * only then resolves. A scene context runs under the project context, which is made on first use
 * beneath the static container. An object context runs as part of its own injection by the
 * container around it.
 */
#include "Injection/Context.h"

#include "Content/Resources.h"
#include "Core/App.h"
#include "Core/Fields.h"
#include "Injection/Startup.h"

CONTENT_TYPE(ProjectContext);
CONTENT_TYPE(SceneContext);
CONTENT_TYPE(ObjectContext);
CONTENT_TYPE(SceneBinding);

namespace {

constexpr std::string_view ProjectContextPath = "ProjectContext";

// The event is kept apart from the context, so it can be subscribed to before the context exists.
struct ProjectState {
    Ref<ProjectContext> context;
    Event<> onPreInstall;
};

}

void Context::Describe(Fields& fields) {
    fields("installers", installers);
}

Container& Context::container() {
    if (!_container) {
        throw std::logic_error(fmt::format("The context of \"{}\" has not run yet.", sceneObject()->path()));
    }
    return *_container;
}

void Context::RunUnder(Container& parent) {
    // Set before Install, which reaches it through container().
    _container = std::make_unique<Container>(sceneObject()->path(), &parent, sceneObject());
    Install();
    _container->ResolveRoots();
}

void Context::Install() {
    Container& target = container();
    for (SceneObject* root : rootObjects()) {
        target.QueueForInject(*root);
        for (const SceneBinding* binding : root->GetComponentsInChildren<SceneBinding>(true)) {
            binding->InstallIfMeantFor(*this);
        }
    }

    std::vector<Installer*> all = GetComponents<Installer>();
    for (Installer* installer : installers) {
        // With A and B on the object itself and a list of B, null and C, the installers run as A,
        // B, C.
        if (installer && std::ranges::find(all, installer) == all.end()) {
            all.push_back(installer);
        }
    }

    target.isInstalling = true;
    const std::unique_ptr<bool, void (*)(bool*)> reset(&target.isInstalling, [](bool* flag) { *flag = false; });
    for (Installer* installer : all) {
        // The queue passes over an installer that was injected here.
        target.Inject(*installer);
        installer->InstallBindings();
    }
}

void Context::OnDestroy() {
    if (_container) {
        _container->Dispose();
    }
}

ProjectContext& ProjectContext::instance() {
    ProjectState& state = App::Get<ProjectState>();
    if (!state.context) {
        const auto* original = Resources::Load<ProjectContext>(ProjectContextPath);
        // Having no template at all is fine and leads to a context without installers.
        if (!original && Resources::Exists(ProjectContextPath)) {
            throw std::runtime_error("The template \"ProjectContext\" is broken, or has no such component.");
        }
        // Stored before anything runs, so a call from a handler or an installer gets this context
        // instead of making a second.
        state.context = original ? Instantiate(original) : SceneObject::Create({})->AddComponent<ProjectContext>();
        state.context->sceneObject()->SetName(std::string(ProjectContextPath));
        state.context->sceneObject()->KeepAcrossLoads();
        state.onPreInstall.Invoke();
        state.context->RunUnder(Container::Static());
    }
    return *state.context;
}

Event<>& ProjectContext::onPreInstall() {
    return App::Get<ProjectState>().onPreInstall;
}

void SceneContext::Describe(Fields& fields) {
    Context::Describe(fields);
    fields("_autoRun", _autoRun);
}

void SceneContext::Awake() {
    sceneObject()->scene()->startGate = sceneObject();
}

void SceneContext::Start() {
    if (_autoRun && !_hasRun) {
        Run();
    }
}

void SceneContext::Run() {
    // Set first, so a second call throws even if the first is still running or has failed.
    if (std::exchange(_hasRun, true)) {
        throw std::logic_error("A scene context runs only once.");
    }
    App::Get<Startup>().Build([this] { RunUnder(ProjectContext::instance().container()); });
    sceneObject()->scene()->startGate = nullptr;
}

void SceneBinding::Describe(Fields& fields) {
    fields("_components", _components);
    fields("_id", _id);
    fields("_context", _context);
    fields.Require(!_components.empty(), "_components must name something to bind");
}

void SceneBinding::InstallIfMeantFor(Context& context) const {
    const auto enclosing = GetComponentsInParent<ObjectContext>();
    // Counts outwards through the object contexts around this one. With two of them, Nearest is 0
    // and Parent is 1, while Scene becomes 2, which is past the end and so means the context that
    // is not an object's. With only one, Parent ends up there too.
    const auto stepsOut = _context == Target::Scene ? enclosing.size() : static_cast<std::size_t>(_context);
    const bool meant =
        stepsOut < enclosing.size() ? enclosing[stepsOut] == &context : !dynamic_cast<ObjectContext*>(&context);
    if (meant) {
        for (Component* component : _components) {
            context.container().BindAuthored(component, _id);
        }
    }
}
