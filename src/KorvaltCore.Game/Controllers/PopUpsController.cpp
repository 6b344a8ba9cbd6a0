/*
 * Keeps templates and returned pop-ups in lists by exact class, and hands out a pooled one before
 * it makes a new one. A pop-up is in the active list while shown; completing or an explicit
 * Despawn moves it to the pool, and both go through the same method.
 */
#include "KorvaltCore.Game/Controllers/PopUpsController.h"

#include "KorvaltCore.Game/Settings/GameCoreSettings.h"

namespace KorvaltCore::Game {

namespace {

/// Two templates are the same pop-up when both have an id and the ids are equal, or when neither has one: an id counts
/// only where it is enabled.
bool SameId(const PopUpView& one, const PopUpView& other) {
    return one.IsIdEnabled() == other.IsIdEnabled() && (!one.IsIdEnabled() || one.id() == other.id());
}

auto FindById(std::vector<Ref<PopUpView>>& views, std::string_view id) {
    // Skips null entries; an empty id matches only views whose id is not enabled.
    return std::ranges::find_if(
        views, [id](const PopUpView* view) { return view && (id.empty() ? !view->IsIdEnabled() : view->id() == id); });
}

}

void PopUpsController::Inject(Injector& inject) {
    inject(containerForWorld);
    inject(containerForUI);
}

void PopUpsController::Construct() {
    AddTemplates(GameCoreSettings::def()->popUps.templates);
}

void PopUpsController::AddTemplates(const std::vector<Ref<PopUpView>>& templates) {
    for (const Ref<PopUpView>& original : templates) {
        const PopUpView& view = *original;
        // Filed under the run-time class, which is the key that Spawn looks up by its type
        // argument.
        Views& sameClass = _templates[typeid(view)];
        if (std::ranges::any_of(sameClass, [&](const PopUpView* filed) { return SameId(*filed, view); })) {
            Log::Error("PopUp template type duplicate.");
        } else {
            sameClass.push_back(original);
        }
    }
}

PopUpView* PopUpsController::Spawn(std::type_index type, RectTransform* container, std::string_view id) {
    Views& pool = _pool[type];
    Views& templates = _templates[type];
    PopUpView* view = nullptr;
    if (const auto pooled = FindById(pool, id); pooled != pool.end()) {
        view = *pooled;
        pool.erase(pooled);
        // A pooled view may last have been shown in another container, world or UI.
        view->transform()->SetParent(container->transform(), false);
    } else if (const auto original = FindById(templates, id); original != templates.end()) {
        view = Instantiate(*original, container->transform());
    } else {
        return nullptr;
    }

    // The view's own signal calls this, so the view is alive whenever it runs.
    _active.push_back({view, view->onComplete.Once(this, [this, view] { Despawn(view); })});
    // Activated only once it is recorded and its completion is being listened for, so that even a
    // pop-up that completes at once finds its way back.
    view->sceneObject()->SetActive(true);
    return view;
}

void PopUpsController::Despawn(PopUpView* view) {
    Tween::Kill(view);
    Views& pool = _pool[typeid(*view)];
    // Already pooled: a second entry would let two spawns hand out the same view.
    if (std::ranges::find(pool, view, &Ref<PopUpView>::get) != pool.end()) {
        return;
    }
    view->sceneObject()->SetActive(false);
    pool.emplace_back(view);
    // Drops this view's entry and, on the way, entries whose view is gone. After an early end the
    // completion callback is still attached and must come off, or it would linger into the view's
    // next use; when completion itself led here, it may be off already.
    std::erase_if(_active, [view](const Active& active) {
        if (active.view == view && active.returnOnComplete->IsAddedToSignal()) {
            active.returnOnComplete->Off();
        }
        return active.view == view || !active.view;
    });
}

void PopUpsController::Despawn(const Owner& link) {
    // Entries whose view is gone can still be in the list, so the view is tested before it is
    // asked for its links.
    const auto linked =
        std::ranges::find_if(_active, [&](const Active& active) { return active.view && active.view->HasLink(link); });
    if (linked != _active.end()) {
        Despawn(linked->view.get());
    }
}

}
