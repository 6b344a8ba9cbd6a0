#pragma once

#include "Content/AssetReference.h"
#include "Injection/Factory.h"
#include "KorvaltCore.Game/Views/UI/Containers.h"
#include "KorvaltCore.Game/Views/UI/Windows/UIWindow.h"

namespace KorvaltCore::Game {

class EngineEventProvider;
class OverlayScreenController;
class PauseController;
class ProgressOverlayScreen;

/// Makes every window: injected, still hidden, and under the scene's window container unless it is given a parent.
///
///     windowFactory->Create<OfferDialog>("Offer", {this, [](OfferDialog* dialog) { dialog->Show(); }}, /*pause*/
///     true);
class UIWindowFactory final : public PlaceholderFactory<UIWindow, const Component*, Transform*> {
public:
    void Inject(Injector& inject) override;

    /// From a template at hand, at once. Null if its window is no T.
    template <std::derived_from<UIWindow> T>
    T* Create(const T* original, Transform* parent = nullptr) {
        T* window = dynamic_cast<T*>(PlaceholderFactory::Create(original, ParentOr(parent)));
        Announce(window);
        return window;
    }

    /// In a later frame, and only if the callback's owner is still there. With `pause`, the game stands still from the
    /// window's show until its hide. When the window cannot be made (its template fails to load or carries no T, which
    /// is logged, or its parent has gone), `onFailed` runs in place of `onCreated`, also in a later frame.
    template <std::derived_from<UIWindow> T>
    void Create(const AssetReference& reference, Transform* parent, Callback<T*> onCreated, bool pause = false,
                Callback<> onFailed = {}) {
        const Callback<UIWindow*> hand(onCreated.owner(),
                                       [onCreated](UIWindow* window) { onCreated(static_cast<T*>(window)); });
        Load({reference, ParentOr(parent), &TypeQuery::Of<T>(), hand, pause, std::move(onFailed)});
    }
    template <std::derived_from<UIWindow> T>
    void Create(const AssetReference& reference, Callback<T*> onCreated, bool pause = false, Callback<> onFailed = {}) {
        Create<T>(reference, nullptr, std::move(onCreated), pause, std::move(onFailed));
    }

    /// The same, by an id of the settings' `templateRefs`. An unknown id is logged as an error, and fails likewise.
    template <std::derived_from<UIWindow> T>
    void Create(std::string_view id, Transform* parent, Callback<T*> onCreated, bool pause = false,
                Callback<> onFailed = {}) {
        if (const AssetReference* reference = FindTemplateRef(id)) {
            Create<T>(*reference, parent, std::move(onCreated), pause, std::move(onFailed));
        } else {
            FailLater(std::move(onFailed));
        }
    }
    template <std::derived_from<UIWindow> T>
    void Create(std::string_view id, Callback<T*> onCreated, bool pause = false, Callback<> onFailed = {}) {
        Create<T>(id, nullptr, std::move(onCreated), pause, std::move(onFailed));
    }

private:
    struct Order {
        AssetReference reference;
        Ref<Transform> parent;
        const TypeQuery* type;
        Callback<UIWindow*> onCreated;
        bool pause;
        Callback<> onFailed;
    };

    static const AssetReference* FindTemplateRef(std::string_view id);
    static void FailLater(Callback<> onFailed);
    Transform* ParentOr(Transform* parent) const { return parent ? parent : windowContainer->transform(); }

    void Load(const Order& order);
    void ShowLoadingOverlay(std::shared_ptr<const bool> loadEnded);
    Routine HideWhenLoaded(Ref<ProgressOverlayScreen> screen, std::shared_ptr<const bool> loadEnded);
    void Instantiate(const Order& order);
    void HandOver(SceneObject& instance, const Order& order);
    void PauseWhileShown(UIWindow* window);
    void Announce(IUIWindow* window);

    Ref<SignalHub> hub;
    Ref<WindowContainer> windowContainer;
    Ref<Container> container;
    Ref<OverlayScreenController> overlayScreenController;
    Ref<EngineEventProvider> engineEventProvider;
    Ref<PauseController> pauseController;
};

}
