/*
 * Turns an order for a window into an injected instance. Load fetches the template, Instantiate
 * copies it under the parent while inactive, and HandOver checks the type, injects the copy,
 * announces it on the hub and passes it to the caller. An optional progress overlay covers the
 * load and learns of its end through a shared flag.
 */
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"

#include "Core/Delay.h"
#include "KorvaltCore.Game/Controllers/OverlayScreenController.h"
#include "KorvaltCore.Game/Controllers/PauseController.h"
#include "KorvaltCore.Game/Misc/EngineEventProvider.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"

namespace KorvaltCore::Game {

namespace {

/// The pause that one window holds, at most once.
class WindowPause {
public:
    WindowPause(PauseController* controller, UIWindow* window) : _controller(controller), _key(window) {}

    void Hold() {
        if (_state == State::Waiting) {
            _state = State::Holding;
            _controller->Pause(_key);
        }
    }

    void Release() {
        if (std::exchange(_state, State::Over) == State::Holding && _controller) {
            _controller->Resume(_key);
        }
    }

private:
    // Over is final: a hide followed by the destroy resumes the game once, and a show after that
    // does not pause it again.
    enum class State { Waiting, Holding, Over };

    Ref<PauseController> _controller;
    BlockerKey _key;
    State _state = State::Waiting;
};

}

void UIWindowFactory::Inject(Injector& inject) {
    PlaceholderFactory::Inject(inject);
    inject(hub);
    inject(windowContainer);
    inject(container);
    inject(overlayScreenController);
    inject(engineEventProvider);
    inject(pauseController);
}

const AssetReference* UIWindowFactory::FindTemplateRef(std::string_view id) {
    for (const auto& record : GameCoreSettings::def()->uiWindows.templateRefs) {
        if (record.id == id) {
            return &record.templateRef;
        }
    }
    Log::Error("Couldn't find window's template ref with id {}", id);
    return nullptr;
}

// Waits a frame, so that onFailed does not run inside the Create call that was given the unknown
// id.
void UIWindowFactory::FailLater(Callback<> onFailed) {
    if (onFailed) {
        Delay::NextFrame(std::move(onFailed));
    }
}

void UIWindowFactory::Load(const Order& order) {
    if (order.reference.IsLoaded()) {
        Instantiate(order);
        return;
    }
    // Shared, because the load callback and the overlay routine both go on after this call. It is
    // set before the result is looked at, so the overlay also goes away when the load fails.
    const auto loadEnded = std::make_shared<bool>(false);
    order.reference.Load({this, [this, order, loadEnded](SceneObject* loaded) {
                              *loadEnded = true;
                              if (loaded) {
                                  Instantiate(order);
                              } else {
                                  order.onFailed();
                              }
                          }});
    if (overlayScreenController->settings().appearWhenLoadingWindowAsset.value()) {
        ShowLoadingOverlay(loadEnded);
    }
}

void UIWindowFactory::ShowLoadingOverlay(std::shared_ptr<const bool> loadEnded) {
    const auto& original = overlayScreenController->settings().loadingWindowAssetOverlayScreenTemplate;
    // Without a screen the load simply goes on uncovered.
    if (ProgressOverlayScreen* screen = overlayScreenController->Request(original)) {
        screen->Show();
        engineEventProvider->StartRoutine(HideWhenLoaded(screen, std::move(loadEnded)));
    }
}

// The arguments are taken by value, since the coroutine outlives the call that starts it and
// references could dangle.
Routine UIWindowFactory::HideWhenLoaded(Ref<ProgressOverlayScreen> screen, std::shared_ptr<const bool> loadEnded) {
    screen->SetProgress(0); // a template is read in one go, so there is nothing in between
    co_await Until([&] { return *loadEnded; });
    // The screen may have been destroyed during the wait.
    if (screen) {
        screen->Hide();
    }
}

void UIWindowFactory::Instantiate(const Order& order) {
    order.reference.Load({this, [this, order](SceneObject* loaded) {
                              // With nobody left to receive the window, no copy is made, and
                              // onFailed does not run either.
                              if (!order.onCreated) {
                                  return;
                              }
                              // The parent may have been destroyed while the template was loading.
                              if (!order.parent) {
                                  order.onFailed();
                                  return;
                              }
                              loaded->SetActive(false); // so that no copy runs before it is injected
                              HandOver(*::Instantiate(loaded, order.parent), order);
                          }});
}

void UIWindowFactory::HandOver(SceneObject& instance, const Order& order) {
    auto* window = instance.GetComponent<UIWindow>();
    // The wrapper built in Create casts to T with a static_cast, so the real type has to be proved
    // here before onCreated runs.
    if (!window || !order.type->cast(window)) {
        Log::Error("The window template \"{}\" carries no {}.", order.reference.path(), SimpleName(order.type->name));
        instance.Destroy();
        order.onFailed();
        return;
    }
    window->onDestroy.On(window, [window] { AssetReference::ReleaseInstance(window->sceneObject()); });
    // Injection comes first, then the pause handlers, then the announcement. Whoever hears of the
    // window, or shows it from onCreated, thus finds it injected and its pause ready.
    container->InjectTree(instance);
    if (order.pause) {
        PauseWhileShown(window);
    }
    Announce(window);
    order.onCreated(window);
}

void UIWindowFactory::PauseWhileShown(UIWindow* window) {
    // One object shared by the three handlers below, so that they agree on whether the pause is
    // held.
    const auto pause = std::make_shared<WindowPause>(pauseController, window);
    window->showStartSignal().On(window, [=](const IUIWindow* showing) {
        // The signal names the window that is showing, and only this one counts.
        if (showing == window) {
            pause->Hold();
        }
    });
    window->hideStartSignal().On(window, [=](const IUIWindow* hiding) {
        if (hiding == window) {
            pause->Release();
        }
    });
    // A window destroyed while shown, with no hide before it, would otherwise leave the game
    // paused.
    window->onDestroy.On(window, [pause] { pause->Release(); });
}

void UIWindowFactory::Announce(IUIWindow* window) {
    hub->Get<KCSgnl::IUIWindowSignals::Created>().Dispatch(window);
}

}
