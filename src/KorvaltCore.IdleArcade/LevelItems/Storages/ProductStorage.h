#pragma once

#include "KorvaltCore.Game/Configs/UpgradePropertyDataConfig.h"
#include "KorvaltCore.Game/Controllers/UpgradesController.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.Game/Models/UpgradePropertyModel.h"
#include "KorvaltCore.Game/Views/CoreView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractItem.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductView.h"
#include "Scene/Transform.h"

namespace KorvaltCore::IdleArcade {

class InteractorCharacterModel;
class ProductDataConfig;
class ProductGetOutAnimation;
class ProductSpawnController;
class ProductStoragesCollection;
class ProductView;

class ProductStorage;

/// Turns a character's interaction with the storage on its object into hub signals.
class ProductStorageInteractItem final : public InteractItem {
public:
    ProductStorage* storage() const;

    bool CanInteract(InteractorCharacterModel* interactorModel) override;
    void Interact(InteractorCharacterModel* interactorModel) override;
    void StopInteraction(InteractorCharacterModel* interactorModel) override;

private:
    CachedComponent<ProductStorage> _storageCached{this};
};

/// A source of products of one kind.
class ProductStorage : public CoreView {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override;

    static constexpr int Infinite = -1;

    virtual int count() const = 0;
    /// Whether one can be taken right now.
    virtual bool Has() const = 0;

    const std::string& id() const { return _dataConfig->id; }
    ProductDataConfig* dataConfig() const { return _dataConfig; }
    ProductStorageInteractItem* interactItem() const { return _interactItemCached.value(); }
    /// Seconds between two products that are given out.
    float gettingOutDelay() const;
    bool IsDynamicGettingOutDelay() const { return _dynamicGettingOutDelay; }

    /// Takes a view from the scene's pool. The storage remembers it as its own until it is despawned.
    ProductView* Spawn();
    void Despawn(ProductView* product, bool despawnToController);
    bool IsSpawned(const ProductView* product) const;
    /// Takes back those of the products that it spawned.
    void Return(const Products& products);

    /// A take-out runs through these three. The storage opens for the first taker and closes after the last.
    void PrepareToGetOut(const Callback<>& onComplete);
    void GetOut(const Callback<ProductView*>& onGet);
    void FinishGetOut(const Callback<>& onComplete = {});

protected:
    virtual void ReturnInternal(const Products& products) = 0;
    virtual ProductView* GetOutInternal() = 0;

private:
    Ref<ProductSpawnController> spawnController;
    Ref<ProductStoragesCollection> storagesCollection;
    Ref<UpgradesController> upgradesController;

    bool _dynamicGettingOutDelay = false;
    float _gettingOutDelay = 0;
    Ref<UpgradePropertyDataConfig> _gettingOutDelayUpgrade;
    Ref<ProductDataConfig> _dataConfig;
    Ref<ProductGetOutAnimation> _getOutAnimation;
    Ref<Transform> _spawnPoint;
    Products _spawnedProducts;
    Ref<UpgradePropertyModel> _gettingOutDelayModel;
    CachedComponent<ProductStorageInteractItem> _interactItemCached{this};
    int _getOutRequestsAmount = 0;
};

/// Makes a new product on every request.
class InfiniteProductStorage final : public ProductStorage {
public:
    int count() const override { return Infinite; }
    bool Has() const override { return true; }

private:
    void ReturnInternal(const Products& products) override;
    ProductView* GetOutInternal() override;
};

}
