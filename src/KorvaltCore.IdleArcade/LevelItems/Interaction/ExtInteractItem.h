#pragma once

#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractItem.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"

namespace KorvaltCore::IdleArcade {

/// An item that only passes its interactions on, as signals that carry the T on its own object.
template <class T>
class ExtInteractItem : public InteractItem {
public:
    T* component() const { return _componentCached.value(); }

    void Interact(InteractorCharacterModel* interactorModel) override {
        onInteract.Dispatch(interactorModel, component());
    }
    void StopInteraction(InteractorCharacterModel*) override { onStopInteraction.Dispatch(component()); }

    TheSignal<InteractorCharacterModel*, T*> onInteract;
    TheSignal<T*> onStopInteraction;

private:
    CachedComponent<T> _componentCached{this};
};

}
