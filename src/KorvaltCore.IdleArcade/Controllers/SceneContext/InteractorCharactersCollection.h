#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

class InteractorCharacterModel;
class InteractorCharacterView;
class MainCharacterModel;
class MainCharacterView;

/// Every character of the scene that acts on items.
class InteractorCharactersCollection final : public CoreController {
public:
    /// Both are null until the player's container has been built.
    MainCharacterModel* mainCharacterModel();
    MainCharacterView* mainCharacterView();
    InteractorCharacterModel* GetModel(const InteractorCharacterView* view) const;

    /// In order of registration.
    std::vector<Ref<InteractorCharacterModel>> interactors;

private:
    InteractorCharacterModel* FindMain() const;

    Ref<MainCharacterModel> _mainCharacterModelCached;
    Ref<MainCharacterView> _mainCharacterViewCached;
};

}
