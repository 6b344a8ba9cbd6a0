#pragma once

#include "Core/Routine.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Misc/EngineEventProvider.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"

namespace KorvaltCore::IdleArcade {

class InteractorCharacterModel;
class ProductDataConfig;
class ProductStorage;
class ProductView;
class ProductsCarrier;
class ProductsController;

/// One character's carriers: it fills them from storages, and hands their products to whoever asks.
class ProductsCarriersController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    int CountAll() const;
    int countAllCarryingProducts() const { return CountAll(); }
    bool IsCarryingProduct(const ProductDataConfig* dataConfig) const;
    bool IsCarryingAnyProduct(const ProductKinds& dataConfigs) const;
    /// The first that accepts the kind; null, with an error, if none does.
    ProductsCarrier* GetCarrier(std::string_view id) const;
    ProductsCarrier* GetCarrier(const ProductDataConfig* dataConfig) const { return GetCarrier(dataConfig->id); }

    /// The topmost unlocked product of the kind, or of any of the kinds, left in place. Null if there is none.
    ProductView* Get(const ProductDataConfig* dataConfig) const;
    ProductView* GetAnyOf(const ProductKinds& dataConfigs) const;
    /// These take the product out, and count it off in the products registry.
    ProductView* Pop(const ProductDataConfig* dataConfig) { return GetOut(Get(dataConfig)); }
    ProductView* PopAnyOf(const ProductKinds& dataConfigs) { return GetOut(GetAnyOf(dataConfigs)); }
    ProductView* Use(const ProductDataConfig* dataConfig);
    ProductView* GetOut(ProductView* product);

    void DropAll();
    /// For a carrier that is dropping all: returns its products to the storages that spawned them.
    void DropAll(ProductsCarrier* carrier);
    void DispatchMax(const ProductsCarrier* carrier);

    std::vector<Ref<ProductsCarrier>> productCarriers;
    TheSignal<> onChange;
    bool allowDispatchMax = true;
    /// The kinds that the character takes from a storage it stands at; empty for every kind its carriers accept.
    ProductKinds takenFromStorages;

private:
    void OnStorageInteract(InteractorCharacterModel* character, ProductStorage* storage);
    void OnStorageStopInteraction(InteractorCharacterModel* character, ProductStorage* storage);
    bool Takes(const ProductDataConfig* dataConfig) const;
    void TakeOne(Ref<ProductStorage> storage, Ref<ProductsCarrier> carrier);
    Routine TakeContinuously(Ref<ProductStorage> storage, Ref<ProductsCarrier> carrier);
    bool StopTaking(ProductStorage* storage);
    void Receive(ProductsCarrier* carrier, ProductView* product);
    ProductView* CountOff(ProductView* product);

    Ref<InteractorCharacterModel> interactor;
    Ref<EngineEventProvider> uep;
    Ref<ProductsController> productsController;

    std::vector<std::pair<Ref<ProductStorage>, RoutineHandle>> _gettingOutRoutines;
};

}
