/*
 * Moves products from a visiting character into a unit, a few at a time. Interact starts one
 * routine per character, which repeats TryCollect until CanInteract turns false or StopInteraction
 * stops it. TryCollect is the common gate: it finds the carrier for the product's kind, checks for
 * room, and only then detaches the product and adds it. SetStartProductsAmount bypasses that gate
 * and its signals, and creates products directly in the carriers. The module must be set before
 * any of this, since it is used without a null check.
 */
#pragma once

#include "Core/Routine.h"
#include "KorvaltCore.Game/Controllers/PopUpsController.h"
#include "KorvaltCore.Game/Misc/EngineEventProvider.h"
#include "KorvaltCore.Haptic/IHapticService.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/ProductsCarriersController.h"
#include "KorvaltCore.IdleArcade/Controllers/ObjectContext/UnitController.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/CharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractSpot.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductsCarrier.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitModules.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "KorvaltCore.Plugins/Extensions/ArrayExtensions.h"

namespace KorvaltCore::IdleArcade {

/// Says which kinds of product the game offers so far.
class IProductsAvailabilityProvider : public Interface {
public:
    virtual ProductKinds GetAvailableProducts() = 0;
};

/// While a character stands at the unit, moves the products that the unit accepts from the character's carriers to its
/// own.
template <class TUnit>
class CollectingUnitController : public InteractUnitController<TUnit> {
public:
    void Inject(Injector& inject) override {
        InteractUnitController<TUnit>::Inject(inject);
        inject(uep);
        inject(popUpsController);
        // Optional services may be absent, so test them before use, as StartKinds does with the
        // provider.
        inject.Optional(hapticService);
        inject.Optional(productsAvailabilityProvider);
    }

    void SetModule(CollectingUnitModule* module) { _module = module; }
    CollectingUnitModule* module() const { return _module; }
    void OnInitialize() override { _module->productsInteractSpot()->sceneObject()->SetActive(true); }

    // Also the loop condition of TakeOut: clearing allowToCollect, or the character running out of
    // accepted kinds, ends a transfer at its next pass.
    bool CanInteract(InteractorCharacterModel* interactor) override;
    void Interact(InteractorCharacterModel* interactor) override;
    void StopInteraction(InteractorCharacterModel* interactor) override;

    /// False if the unit has no room for the product, or does not accept it.
    bool TryCollect(InteractorCharacterModel* interactor, ProductView* product, bool animate);
    // For a product that no character holds: nothing is taken out of a character's carriers first.
    bool TryCollect(ProductView* product, bool animate) { return TryCollect(nullptr, product, animate); }
    /// Puts that many new products in at once, as for a unit that is restored full.
    void SetStartProductsAmount(int amount);

    TheSignal<> onInteract;
    TheSignal<ProductView*> onCollectProductStart;
    TheSignal<ProductView*> onCollectProductComplete;
    /// Whether a product that does not fit makes a "Max" pop-up.
    bool dispatchMax = true;
    bool allowToCollect = true;

protected:
    Ref<EngineEventProvider> uep;
    Ref<PopUpsController> popUpsController;
    Ref<IHapticService> hapticService;
    Ref<IProductsAvailabilityProvider> productsAvailabilityProvider;

private:
    static constexpr float PassSeconds = 0.075f;

    Routine TakeOut(Ref<InteractorCharacterModel> interactor);
    ProductKinds StartKinds();

    // One entry per character. An entry whose routine ended by itself stays until the next
    // Interact sweeps it out.
    std::vector<std::pair<Ref<InteractorCharacterModel>, RoutineHandle>> _takingOutRoutines;
    Ref<CollectingUnitModule> _module;
};

template <class TUnit>
bool CollectingUnitController<TUnit>::CanInteract(InteractorCharacterModel* interactor) {
    return allowToCollect &&
           interactor->productsCarriersController->IsCarryingAnyProduct(_module->acceptableProducts());
}

template <class TUnit>
void CollectingUnitController<TUnit>::Interact(InteractorCharacterModel* interactor) {
    // Must come before the duplicate check, which looks at the character alone: a leftover entry
    // of a finished routine would block that character from delivering again.
    std::erase_if(_takingOutRoutines, [](const auto& entry) { return !entry.second.IsRunning(); });
    if (std::ranges::any_of(_takingOutRoutines, [&](const auto& entry) { return entry.first == interactor; })) {
        Log::Error("Already running taking out for Interactor {}", interactor->view->name());
        return;
    }
    uep->StartRoutine(TakeOut(interactor),
                      [&](const RoutineHandle& routine) { _takingOutRoutines.emplace_back(interactor, routine); });
    onInteract.Dispatch();
}

template <class TUnit>
void CollectingUnitController<TUnit>::StopInteraction(InteractorCharacterModel* interactor) {
    // The predicate also stops the routine, because erasing the entry alone would lose the handle
    // and might leave the transfer running.
    std::erase_if(_takingOutRoutines, [&](const auto& entry) {
        if (entry.first != interactor) {
            return false;
        }
        entry.second.Stop();
        return true;
    });
}

// The reference is a by-value parameter, so the coroutine keeps its own copy across waits. It is
// tested again on each pass, as the character may be gone by then.
template <class TUnit>
Routine CollectingUnitController<TUnit>::TakeOut(Ref<InteractorCharacterModel> interactor) {
    while (interactor && CanInteract(interactor)) {
        const ProductsCarriersController& carried = *interactor->productsCarriersController;
        const ProductKinds& kinds = _module->acceptableProducts();
        // With as many carriers as kinds, a pass tries one product of each kind: three kinds and
        // three carriers can move three products at once. With three kinds and one carrier, a pass
        // moves one product at most. A kind the character lacks gives null, which TryCollect
        // refuses.
        if (kinds.size() == _module->productsCarriers().size()) {
            for (const ProductDataConfig* kind : kinds) {
                TryCollect(interactor, carried.Get(kind), true);
            }
        } else {
            TryCollect(interactor, carried.GetAnyOf(kinds), true);
        }
        // A full carrier does not end the loop. The product stays with the character and is tried
        // again 0.075 seconds later, so the transfer resumes once there is room.
        co_await Seconds(PassSeconds);
    }
}

template <class TUnit>
bool CollectingUnitController<TUnit>::TryCollect(InteractorCharacterModel* interactor, ProductView* product,
                                                 bool animate) {
    // A null product and a kind without a carrier both end in the refusal below, so callers can
    // pass the result of a lookup straight in.
    ProductsCarrier* carrier = product ? _module->CarrierFor(product->id()) : nullptr;
    if (!carrier) {
        return false;
    }
    if (!carrier->HasSpace()) {
        if (dispatchMax) {
            // The hub belongs to a base class that depends on TUnit, hence the explicit this and
            // the template keyword.
            this->hub->template Get<IASgnl::Misc::Max>().Dispatch(carrier->container()->position());
        }
        return false;
    }
    // Detached only after the room check, so a refused product remains where it was.
    if (interactor) {
        interactor->productsCarriersController->GetOut(product);
    }
    // Listeners hear of the start while the product is not yet in the unit's carrier. Completion
    // is left to the callback given to Add.
    onCollectProductStart.Dispatch(product);
    carrier->Add(product, animate,
                 {this, [this, product = Ref(product)] { onCollectProductComplete.Dispatch(product); }});
    return true;
}

template <class TUnit>
void CollectingUnitController<TUnit>::SetStartProductsAmount(int amount) {
    const ProductKinds kinds = StartKinds();
    // Without any kind to choose from, the loop ends at once and Random is not called on an empty
    // list.
    for (int i = 0; i < amount && !kinds.empty(); ++i) {
        const Ref<ProductDataConfig> kind = ArrayExtensions::Random(kinds);
        ProductsCarrier* carrier = _module->CarrierFor(kind->id);
        carrier->Add(Instantiate(kind->viewTemplate, carrier->container()), false);
    }
}

template <class TUnit>
ProductKinds CollectingUnitController<TUnit>::StartKinds() {
    if (!productsAvailabilityProvider) {
        return _module->acceptableProducts();
    }
    ProductKinds kinds;
    for (const Ref<ProductDataConfig>& kind : productsAvailabilityProvider->GetAvailableProducts()) {
        // Kinds the unit has no carrier for are left out, and repeats are dropped: from A, A, B, C
        // with carriers for A and B, the result is A, B, so Random chooses between two entries
        // instead of three.
        if (_module->CarrierFor(kind->id) && std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

}
