/*
 * Creates the context of the static container on demand and runs its install and resolve steps.
 * `instance` leads to `Instantiate`, which clones a template or builds a bare object, records the
 * context in `statics` and hands the object to the persistent scene. `initializeRoutine` then
 * decides whether `Initialize` follows at once, waits for the project's pre-install event, or is
 * left to a caller.
 */
#include "KorvaltCore.Game/Contexts/PreProjectContext.h"

#include "Content/SceneLoading.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(PreProjectContext);
CONTENT_TYPE(KCProjectFacade);
BEFORE_FIRST_SCENE_LOAD(PreProjectContext::InitializeOnLoad);

void PreProjectContext::InitializeOnLoad() {
    if (GameCoreSettings::def()->core.initializeOnLoadPreProjectContext) {
        instance();
    }
}

PreProjectContext& PreProjectContext::instance() {
    if (!HasInstance()) {
        Instantiate();
    }
    return *statics().instance;
}

PreProjectContext::Statics& PreProjectContext::statics() {
    return App::Get<Statics>();
}

void PreProjectContext::Describe(Fields& fields) {
    Context::Describe(fields);
    fields("initializeRoutine", initializeRoutine);
}

const SceneObject* PreProjectContext::FindTemplate() {
    // The first path wins over the old one. A path that exists but does not load throws instead of
    // moving on, so a damaged template is not quietly replaced by a bare object.
    for (const std::string_view path : {ResourcePath, ResourcePathOld}) {
        if (!Resources::Exists(path)) {
            continue;
        }
        if (const auto* context = Resources::Load<PreProjectContext>(path)) {
            return context->sceneObject();
        }
        throw std::logic_error(fmt::format("The template \"{}\" is broken, or has no PreProjectContext.", path));
    }
    return nullptr;
}

void PreProjectContext::Instantiate() {
    Scenes& scenes = Scenes::Get();
    if (scenes.FindComponent<PreProjectContext>()) {
        throw std::logic_error("Tried to create multiple instances of PreProjectContext!");
    }

    // The instance is known before anything on its object wakes.
    const SceneObject* original = FindTemplate();
    auto object = original ? original->Clone() : SceneObject::CreateDetached(std::string(ResourcePath));
    // A template brings its own component with its authored `initializeRoutine`; a bare object
    // gets a new one, which stays at Manual.
    auto* context = original ? object->GetComponent<PreProjectContext>() : object->AddComponent<PreProjectContext>();
    statics().instance = context;
    scenes.persistent()->Adopt(std::move(object));

    if (context->initializeRoutine == InitializeRoutine::OnProjectPreInstall) {
        ProjectContext::onPreInstall().Add(context, &PreProjectContext::Initialize);
    } else if (context->initializeRoutine == InitializeRoutine::OnInstantiate) {
        context->Initialize();
    }
}

void PreProjectContext::Initialize() {
    // The flag is set before the work, so a call made from one of the events below returns at once
    // instead of installing twice.
    if (std::exchange(_initialized, true)) {
        return;
    }
    statics().ValidateOnNextRun = false;
    statics().PreInstall.Invoke();
    Install();
    statics().PostInstall.Invoke();
    statics().PreResolve.Invoke();
    container().ResolveRoots();
    statics().PostResolve.Invoke();
}

}
