/*
 * Hands out products of one kind and keeps a list of the views it spawned, which decides what it
 * may take back. A take-out runs `PrepareToGetOut`, then `GetOut` per product, then
 * `FinishGetOut`, with the optional animation holding back each callback. A counter of open
 * take-outs lets several takers share one opening and closing. Subclasses decide where a product
 * comes from and where a returned one goes; the infinite storage spawns on request and despawns on
 * return. The interact item only forwards a character's actions to the storage's hub.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorage.h"

#include "KorvaltCore.IdleArcade/Controllers/RoomContext/ProductStoragesCollection.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductSpawnController.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductGetOutAnimations.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "KorvaltCore.Plugins/Extensions/TransformExtensions.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(ProductStorageInteractItem);
CONTENT_TYPE(InfiniteProductStorage);

void ProductStorage::Describe(Fields& fields) {
    fields("_dynamicGettingOutDelay", _dynamicGettingOutDelay);
    fields("_gettingOutDelay", _gettingOutDelay);
    fields("_gettingOutDelayUpgrade", _gettingOutDelayUpgrade);
    fields("_dataConfig", _dataConfig);
    fields("_getOutAnimation", _getOutAnimation);
    fields("_spawnPoint", _spawnPoint);
}

void ProductStorage::Inject(Injector& inject) {
    CoreView::Inject(inject);
    inject(spawnController);
    inject(storagesCollection);
    inject(upgradesController);
}

ProductStorage* ProductStorageInteractItem::storage() const {
    return _storageCached.value();
}

bool ProductStorageInteractItem::CanInteract(InteractorCharacterModel*) {
    // `Infinite` is -1, so the first test alone would refuse a storage that never runs out.
    return storage()->count() > 0 || storage()->count() == ProductStorage::Infinite;
}

void ProductStorageInteractItem::Interact(InteractorCharacterModel* interactorModel) {
    storage()->hub->Get<IASgnl::ProductStorageSignals::Interact>().Dispatch(interactorModel, storage());
}

void ProductStorageInteractItem::StopInteraction(InteractorCharacterModel* interactorModel) {
    storage()->hub->Get<IASgnl::ProductStorageSignals::StopInteraction>().Dispatch(interactorModel, storage());
}

void ProductStorage::Construct() {
    storagesCollection->AddStorage(this);
    // The model is fetched only for a dynamic delay; `gettingOutDelay` reads it under the same
    // flag, so it must not be called before this has run.
    if (_dynamicGettingOutDelay) {
        _gettingOutDelayModel = upgradesController->GetModel(_gettingOutDelayUpgrade);
    }
}

float ProductStorage::gettingOutDelay() const {
    return _dynamicGettingOutDelay ? static_cast<float>(_gettingOutDelayModel->value()) : _gettingOutDelay;
}

ProductView* ProductStorage::Spawn() {
    ProductView* product = spawnController->Spawn(_dataConfig, transform());
    // The list holds each view once, so a single erase in `Despawn` ends the ownership.
    if (!IsSpawned(product)) {
        _spawnedProducts.emplace_back(product);
    }
    // Without a spawn point the product stays where the controller placed it.
    if (_spawnPoint) {
        product->transform()->SetPosition(_spawnPoint->position());
    }
    return product;
}

void ProductStorage::Despawn(ProductView* product, bool despawnToController) {
    // A product that isn't in the list is left alone, so a second call for the same one does
    // nothing. With `despawnToController` false the storage merely forgets the product, and the
    // view lives on.
    if (std::erase(_spawnedProducts, product) > 0 && despawnToController) {
        spawnController->Despawn(product);
    }
}

bool ProductStorage::IsSpawned(const ProductView* product) const {
    return std::find(_spawnedProducts.begin(), _spawnedProducts.end(), product) != _spawnedProducts.end();
}

void ProductStorage::Return(const Products& products) {
    // The filter works on a copy, as the caller's list may also hold products of other storages
    // and must stay as it is. If a product is listed twice, both entries pass here, but
    // `InfiniteProductStorage` gives it back to the controller once, because the second `Despawn`
    // finds nothing to erase.
    Products own = products;
    std::erase_if(own, [this](const ProductView* product) { return !IsSpawned(product); });
    ReturnInternal(own);
}

void ProductStorage::PrepareToGetOut(const Callback<>& onComplete) {
    // The count rises even without an animation, so each call needs its own `FinishGetOut`. With
    // two takers it goes 0, 1, 2: the first plays `Prepare`, the second is answered at once.
    if (++_getOutRequestsAmount == 1 && _getOutAnimation) {
        _getOutAnimation->Prepare(onComplete);
    } else {
        onComplete();
    }
}

void ProductStorage::GetOut(const Callback<ProductView*>& onGet) {
    // The product is taken before the animation starts; the animation only delays when the taker
    // receives it.
    const Ref product = GetOutInternal();
    if (_getOutAnimation) {
        _getOutAnimation->Play(product, {product, [product, onGet] { onGet(product); }});
    } else {
        onGet(product);
    }
}

void ProductStorage::FinishGetOut(const Callback<>& onComplete) {
    // Two takers finishing bring the count from 2 to 1, which answers at once, and then to 0,
    // which plays `Finish`.
    if (--_getOutRequestsAmount == 0 && _getOutAnimation) {
        _getOutAnimation->Finish(onComplete);
    } else {
        onComplete();
    }
}

void InfiniteProductStorage::ReturnInternal(const Products& products) {
    for (ProductView* product : products) {
        // Parent, rotation and scale are restored before the view goes back, so that what a
        // carrier did to it doesn't show at its next use.
        product->transform()->SetParent(transform());
        TransformExtensions::ResetRotation(product->transform());
        TransformExtensions::ResetScale(product->transform());
        Despawn(product, /*despawnToController*/ true);
    }
}

ProductView* InfiniteProductStorage::GetOutInternal() {
    ProductView* product = Spawn();
    // Whatever state the view comes in, the taker gets it active.
    product->sceneObject()->SetActive(true);
    return product;
}

}
