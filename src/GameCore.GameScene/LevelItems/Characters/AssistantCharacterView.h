#pragma once

#include "GameCore.GameScene/Module.h"
#include "Injection/Factory.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/CharacterView.h"
#include "Navigation/PathAgent.h"

namespace GameCore::GameScene {

/// A hired helper who carries crates from the storages to the slots, walked by a path agent.
class AssistantCharacterView final : public InteractorCharacterView {
public:
    class Factory final : public PlaceholderFactory<AssistantCharacterView> {};

    PathAgent* pathAgent() const { return _pathAgentCached.value(); }

private:
    CachedComponent<PathAgent> _pathAgentCached{this};
};

}
