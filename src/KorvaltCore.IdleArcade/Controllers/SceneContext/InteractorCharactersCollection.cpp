/*
 * Looks up characters in the list of interactors and remembers the main character's model and view
 * once found. The two caches are filled separately, each on its first successful request, and are
 * not refreshed when the list changes later.
 */
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"

#include "KorvaltCore.IdleArcade/LevelItems/Characters/CharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"

namespace KorvaltCore::IdleArcade {

MainCharacterModel* InteractorCharactersCollection::mainCharacterModel() {
    // A failed search is not remembered, so asking too early returns null and a later call
    // searches again.
    if (!_mainCharacterModelCached) {
        _mainCharacterModelCached = dynamic_cast<MainCharacterModel*>(FindMain());
    }
    return _mainCharacterModelCached;
}

MainCharacterView* InteractorCharactersCollection::mainCharacterView() {
    // With a cached view the condition is null and the search is skipped. The static cast relies
    // on the main character's view being a MainCharacterView.
    if (const InteractorCharacterModel* main = _mainCharacterViewCached ? nullptr : FindMain()) {
        _mainCharacterViewCached = static_cast<MainCharacterView*>(main->view.get());
    }
    return _mainCharacterViewCached;
}

InteractorCharacterModel* InteractorCharactersCollection::GetModel(const InteractorCharacterView* view) const {
    const auto found =
        std::ranges::find_if(interactors, [&](const auto& model) { return model && model->view == view; });
    return found == interactors.end() ? nullptr : found->get();
}

InteractorCharacterModel* InteractorCharactersCollection::FindMain() const {
    const auto found =
        std::ranges::find_if(interactors, [](const auto& model) { return model && model->isMainCharacter(); });
    return found == interactors.end() ? nullptr : found->get();
}

}
