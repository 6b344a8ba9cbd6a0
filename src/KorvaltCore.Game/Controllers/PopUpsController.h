#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Views/UI/Containers.h"
#include "KorvaltCore.Game/Views/UI/PopUps/PopUpView.h"

#include <map>
#include <typeindex>

namespace KorvaltCore::Game {

/// Hands out pooled pop-ups by their exact class and their id, and takes each back when it completes. With no id, it
/// picks the one that has none; a spawn gives null if the settings list no such template.
class PopUpsController final : public CoreController {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    template <std::derived_from<PopUpView> T>
    T* SpawnForWorld(std::string_view id = {}) {
        return Spawn<T>(containerForWorld->rectTransform(), id);
    }
    template <std::derived_from<PopUpView> T>
    T* SpawnForUI(std::string_view id = {}) {
        return Spawn<T>(containerForUI->rectTransform(), id);
    }
    template <std::derived_from<PopUpView> T>
    T* Spawn(RectTransform* container, std::string_view id = {}) {
        return static_cast<T*>(Spawn(typeid(T), container, id));
    }

    /// Offers more templates besides those of the settings, as a module does with pop-ups of its own classes.
    void AddTemplates(const std::vector<Ref<PopUpView>>& templates);

    /// Ends a pop-up early. Harmless for one that is back in the pool.
    void Despawn(PopUpView* view);
    template <std::derived_from<PopUpView> T>
    void Despawn(const Ref<T>& view) {
        Despawn(&*view);
    }
    /// Ends the first active pop-up that is linked to this owner, if any.
    void Despawn(const Owner& link);

private:
    using Views = std::vector<Ref<PopUpView>>;

    struct Active {
        Ref<PopUpView> view;
        SignalCallbackPtr returnOnComplete;
    };

    PopUpView* Spawn(std::type_index type, RectTransform* container, std::string_view id);

    Ref<PopUpContainerForWorld> containerForWorld;
    Ref<PopUpContainerForUI> containerForUI;

    std::map<std::type_index, Views> _templates;
    std::map<std::type_index, Views> _pool;
    std::vector<Active> _active;
};

}
