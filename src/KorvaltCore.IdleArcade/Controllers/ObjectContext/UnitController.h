#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"

namespace KorvaltCore::IdleArcade {

/// The service behind one unit. Whoever creates it calls the three hooks.
template <class TUnit>
class UnitController : public ControllerInternal {
public:
    virtual void OnCreate(TUnit* unit) { _unit = unit; }
    virtual void OnInitialize() {}
    virtual void OnActivate() {}

    TUnit* unit() const { return _unit; }

private:
    Ref<TUnit> _unit;
};

/// The service behind a unit that characters act on.
template <class TUnit>
class InteractUnitController : public UnitController<TUnit> {
public:
    virtual bool CanInteract(InteractorCharacterModel* interactorModel) = 0;
    virtual void Interact(InteractorCharacterModel* interactorModel) = 0;
    virtual void StopInteraction(InteractorCharacterModel* /*interactorModel*/) {}
};

}
