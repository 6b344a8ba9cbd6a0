/*
 * Moves products between storages and the carriers of one character, and tells listeners when the
 * load changes. A storage interaction by this character finds the carrier that accepts the
 * product, then takes one product per firing or starts a routine that keeps taking until the
 * carrier is full or the storage is empty. `_gettingOutRoutines` pairs the storage with its
 * routine, so that it can be stopped. Products leave through Use and GetOut, which count them off,
 * or through DropAll, which offers them back to the storages.
 */
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/ProductsCarriersController.h"

#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductsController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductsCarrier.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorage.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "KorvaltCore.Plugins/Extensions/VectorExtensions.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

namespace {

/// The carrier empties its list only after its products have been returned.
constexpr float DroppedSignalDelay = 0.01f;

}

void ProductsCarriersController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject.Local(productCarriers);
    inject(interactor);
    inject(uep);
    inject(productsController);
}

void ProductsCarriersController::Construct() {
    hub->Get<IASgnl::ProductStorageSignals::Interact>().On(this, &ProductsCarriersController::OnStorageInteract);
    hub->Get<IASgnl::ProductStorageSignals::StopInteraction>().On(
        this, &ProductsCarriersController::OnStorageStopInteraction);
}

int ProductsCarriersController::CountAll() const {
    std::size_t count = 0;
    for (const auto& carrier : productCarriers) {
        count += carrier->products().size();
    }
    return static_cast<int>(count);
}

bool ProductsCarriersController::IsCarryingProduct(const ProductDataConfig* dataConfig) const {
    return std::ranges::any_of(productCarriers, [&](const auto& carrier) { return carrier->Has(dataConfig); });
}

bool ProductsCarriersController::IsCarryingAnyProduct(const ProductKinds& dataConfigs) const {
    return std::ranges::any_of(dataConfigs, [this](const auto& kind) { return IsCarryingProduct(kind); });
}

// Returns the first carrier that accepts the id. Finding none is logged as an error, so a caller
// that expects a miss should check first.
ProductsCarrier* ProductsCarriersController::GetCarrier(std::string_view id) const {
    const auto found =
        std::ranges::find_if(productCarriers, [&](const auto& carrier) { return carrier->IsAccepting(id); });
    if (found == productCarriers.end()) {
        Log::Error("Can't find carrier for {}", id);
        return nullptr;
    }
    return *found;
}

ProductView* ProductsCarriersController::Get(const ProductDataConfig* dataConfig) const {
    ProductsCarrier* carrier = GetCarrier(dataConfig);
    return carrier ? carrier->GetLast(dataConfig) : nullptr;
}

ProductView* ProductsCarriersController::GetAnyOf(const ProductKinds& dataConfigs) const {
    ProductView* topmost = nullptr;
    // Starting from -1 lets a product at index 0 win. If one kind's last product is at index 2 and
    // another's at 4, the second is returned; on a tie the kind listed first stays.
    int highest = -1;
    for (const ProductDataConfig* kind : dataConfigs) {
        ProductsCarrier* carrier = GetCarrier(kind);
        if (ProductView* product = carrier ? carrier->GetLast(kind) : nullptr;
            product && carrier->LastIndexOf(kind) > highest) {
            highest = carrier->LastIndexOf(kind);
            topmost = product;
        }
    }
    return topmost;
}

ProductView* ProductsCarriersController::Use(const ProductDataConfig* dataConfig) {
    ProductsCarrier* carrier = GetCarrier(dataConfig);
    ProductView* product = carrier ? carrier->GetOutLast(dataConfig) : nullptr;
    return product ? CountOff(product) : nullptr;
}

ProductView* ProductsCarriersController::GetOut(ProductView* product) {
    ProductsCarrier* carrier = product ? GetCarrier(product->id()) : nullptr;
    if (!carrier) {
        return nullptr;
    }
    carrier->GetOut(product);
    return CountOff(product);
}

// Comes after the carrier has given the product up, so a listener that calls CountAll from
// onChange gets the reduced number.
ProductView* ProductsCarriersController::CountOff(ProductView* product) {
    productsController->Use(product->id(), /*pulse*/ true);
    onChange.Dispatch();
    return product;
}

void ProductsCarriersController::DropAll() {
    for (const auto& carrier : productCarriers) {
        carrier->DropAll();
    }
}

void ProductsCarriersController::DropAll(ProductsCarrier* carrier) {
    for (ProductStorage* storage : productsController->allStorages()) {
        storage->Return(carrier->products());
    }
    // A listener that called CountAll at once would still count the products just dropped.
    Tween::DelayedCall(DroppedSignalDelay, {&onChange, &TheSignal<>::Dispatch});
}

void ProductsCarriersController::DispatchMax(const ProductsCarrier* carrier) {
    if (allowDispatchMax) {
        hub->Get<IASgnl::Misc::Max>().Dispatch(VectorExtensions::SetY(carrier->transform()->position(), 0));
    }
}

void ProductsCarriersController::OnStorageInteract(InteractorCharacterModel* character, ProductStorage* storage) {
    // GetCarrier is asked last, because it logs an error on a miss. Other characters and kinds
    // that are not taken here must not reach it.
    ProductsCarrier* carrier =
        interactor == character && Takes(storage->dataConfig()) ? GetCarrier(storage->dataConfig()) : nullptr;
    if (!carrier) {
        return;
    }
    if (!carrier->HasSpace()) {
        DispatchMax(carrier);
    } else if (storage->interactItem()->continued()) {
        // A routine still listed for this storage is stopped first, which also calls FinishGetOut
        // before the new routine prepares.
        if (StopTaking(storage)) {
            Log::Warning("Already running getting out for Product Storage {}", storage->name());
        }
        const RoutineHandle routine = uep->StartRoutine(TakeContinuously(storage, carrier));
        _gettingOutRoutines.emplace_back(storage, routine);
    } else if (storage->interactItem()->repeatable()) {
        TakeOne(storage, carrier);
    }
}

// An empty list means that every kind is taken. Kinds match by id, so two configs with the same id
// count as one.
bool ProductsCarriersController::Takes(const ProductDataConfig* dataConfig) const {
    return takenFromStorages.empty() ||
           std::ranges::any_of(takenFromStorages, [&](const auto& kind) { return kind->id == dataConfig->id; });
}

void ProductsCarriersController::OnStorageStopInteraction(InteractorCharacterModel* character,
                                                          ProductStorage* storage) {
    if (interactor == character) {
        StopTaking(storage);
    }
}

// FinishGetOut is called on both paths, for an empty storage as well as after a product, to pair
// with PrepareToGetOut.
void ProductsCarriersController::TakeOne(Ref<ProductStorage> storage, Ref<ProductsCarrier> carrier) {
    storage->PrepareToGetOut(
        {this, [this, storage, carrier] {
             if (!storage->Has()) { // what it counts may still be flying in, or another character was quicker
                 storage->FinishGetOut();
                 return;
             }
             storage->GetOut({this, [this, storage, carrier](ProductView* product) {
                                  Receive(carrier, product);
                                  storage->FinishGetOut();
                              }});
         }});
}

// Takes one product per delay while there is space. An empty storage ends it quietly; a full
// carrier ends it with the Max signal. It does not call FinishGetOut itself: its entry stays
// listed after it ends, and StopTaking makes that call.
Routine ProductsCarriersController::TakeContinuously(Ref<ProductStorage> storage, Ref<ProductsCarrier> carrier) {
    // Shared, since the callback may come after the routine has been stopped and its frame is
    // gone.
    const auto prepared = std::make_shared<bool>(false);
    storage->PrepareToGetOut({this, [prepared] { *prepared = true; }});
    co_await Until([&] { return *prepared; });

    const float delay = storage->gettingOutDelay();
    while (carrier->HasSpace()) {
        if (!storage->Has()) {
            co_return;
        }
        storage->GetOut({this, [this, carrier](ProductView* product) { Receive(carrier, product); }});
        co_await Seconds(delay);
    }
    DispatchMax(carrier);
}

// Returns false if nothing is listed for the storage, and then leaves it alone, so FinishGetOut is
// called once per listed routine.
bool ProductsCarriersController::StopTaking(ProductStorage* storage) {
    const auto found =
        std::ranges::find_if(_gettingOutRoutines, [&](const auto& entry) { return entry.first == storage; });
    if (found == _gettingOutRoutines.end()) {
        return false;
    }
    found->second.Stop();
    _gettingOutRoutines.erase(found);
    storage->FinishGetOut();
    return true;
}

// onChange is not sent here but handed to Add as its callback.
void ProductsCarriersController::Receive(ProductsCarrier* carrier, ProductView* product) {
    carrier->Add(product, /*animate*/ true, {&onChange, &TheSignal<>::Dispatch});
}

}
