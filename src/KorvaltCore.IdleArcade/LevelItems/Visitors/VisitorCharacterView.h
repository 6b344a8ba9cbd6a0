#pragma once

#include "Core/Describable.h"
#include "Core/Routine.h"
#include "Injection/Factory.h"
#include "KorvaltCore.Game/Controllers/RoutineRunner.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/CharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractItem.h"
#include "Navigation/PathAgent.h"

namespace KorvaltCore::IdleArcade {

class InteractorCharacterModel;
class VisitorsCollection;

class VisitorInteractItem;

/// A visitor in the world, walked by a path agent.
class VisitorCharacterView : public CharacterView {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    class Factory final : public PlaceholderFactory<VisitorCharacterView, VisitorCharacterView*> {};

    VisitorInteractItem* interactItem() const;
    PathAgent* pathAgent() const { return _pathAgentCached.value(); }
    /// Lets its agent move and search, with the body's rotation frozen, or stops it.
    void SetPathFollowing(bool follow);
    /// Sends its agent there, and waits until it has arrived.
    Routine FollowPathTo(Vector3 destination);

    Ref<RoutineRunner> routineRunner;

private:
    bool _canEscape = false;
    float _escapeTime = 0;
    CachedComponent<VisitorInteractItem> _interactItemCached{this};
    CachedComponent<PathAgent> _pathAgentCached{this};
};

/// Lets a character pick up the visitor on its object.
class VisitorInteractItem final : public InteractItem {
public:
    void Inject(Injector& inject) override;

    VisitorCharacterView* visitor() const { return _visitorCached.value(); }

    /// Only a character that can carry visitors picks one up. Any other leaves the visitor alone, so that a visitor
    /// walking past, which fires at once, never takes the place of the item the character stands at, such as the desk.
    bool CanInteract(InteractorCharacterModel* interactorModel) override;
    void Interact(InteractorCharacterModel* interactorModel) override;

private:
    Ref<VisitorsCollection> visitorsCollection;

    CachedComponent<VisitorCharacterView> _visitorCached{this};
};

}
