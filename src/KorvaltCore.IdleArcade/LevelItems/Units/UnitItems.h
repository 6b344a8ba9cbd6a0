#pragma once

#include "KorvaltCore.IdleArcade/LevelItems/Interaction/ExtInteractItem.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractItem.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "Scene/Component.h"

namespace KorvaltCore::IdleArcade {

/// Holds the product that a unit is using.
template <class T>
class ProductUseContainer : public Component {
public:
    void Describe(Fields& fields) override { fields("product", product); }

    Ref<T> product;
};

/// An item whose signals carry the unit on its object.
template <class TUnit>
class UnitInteractItem : public ExtInteractItem<TUnit> {
public:
    TUnit* unit() const { return this->component(); }
};

/// An item that leaves its interactions to the collecting controller of its container.
template <class TUnit, class TController>
class CollectingModuleInteractItem : public InteractItem {
public:
    void Inject(Injector& inject) override { inject.Optional(collectingController); }

    bool CanInteract(InteractorCharacterModel* interactorModel) override {
        return collectingController && collectingController->CanInteract(interactorModel);
    }

    void Interact(InteractorCharacterModel* interactorModel) override {
        if (collectingController) {
            collectingController->Interact(interactorModel);
        }
    }

    void StopInteraction(InteractorCharacterModel* interactorModel) override {
        if (collectingController) {
            collectingController->StopInteraction(interactorModel);
        }
    }

    Ref<TController> collectingController;
};

}
