/*
 * Sets up the hiring of assistants for one room. The spawn and work controllers live in the room's
 * container, and AssistantsFactory supplies the characters by copying the template. The copies of
 * all rooms gather under a single root object, found by its name.
 */
#include "GameCore.GameScene/Installers/AssistantsInstallers.h"

#include "GameCore.GameScene/Controllers/ObjectContext/Assistants/AssistantsSpawnController.h"
#include "GameCore.GameScene/Controllers/ObjectContext/Assistants/AssistantsWorkController.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "Scene/Scene.h"

namespace GameCore::GameScene {

CONTENT_TYPE(AssistantsInstaller);
CONTENT_TYPE(AssistantCharacterInstaller);

namespace {

constexpr std::string_view GroupName = "Assistants";

/// Makes a room's assistants from its template, under the scene's one group of assistants.
class AssistantsFactory final : public Implements<Service, IFactory<AssistantCharacterView>> {
public:
    explicit AssistantsFactory(Ref<AssistantCharacterView> original) : _original(std::move(original)) {}

    void Inject(Injector& inject) override {
        inject(container);
        inject(room);
    }

    // Goes through the container, so that the copy receives its dependencies on creation.
    AssistantCharacterView* Create() override { return container->Instantiate(_original, group()); }

private:
    // Searched for on each creation, not remembered, because every room has its own factory. The
    // first one to need the group makes it and the others find it by name, so renaming the object
    // would lead to a second group.
    Transform* group() const {
        Scene& scene = *room->sceneObject()->scene();
        for (SceneObject* root : scene.rootObjects()) {
            if (root->name() == GroupName) {
                return root->transform();
            }
        }
        SceneObject* made = container->CreateObject(std::string(GroupName));
        // Moved to the root because the search above looks at root objects only.
        scene.MoveToRoot(*made);
        return made->transform();
    }

    Ref<Container> container;
    Ref<Room> room;
    Ref<AssistantCharacterView> _original;
};

}

void AssistantsInstaller::Describe(Fields& fields) {
    fields("_template", _template);
    fields("_productDataConfig", _productDataConfig);
}

void AssistantsInstaller::InstallBindings() {
    container->BindInstance(_productDataConfig);
    BindDefault<AssistantsSpawnController>(container);
    BindDefault<AssistantsWorkController>(container);
    // The template is passed to the factory's constructor, and this maker is offered to
    // AssistantCharacterView::Factory alone.
    container->Bind<AssistantsFactory>(_template)
        .As<AssistantCharacterView::Factory::Maker>()
        .WhenInjectedInto<AssistantCharacterView::Factory>();
    container->Bind<AssistantCharacterView::Factory>();
}

}
