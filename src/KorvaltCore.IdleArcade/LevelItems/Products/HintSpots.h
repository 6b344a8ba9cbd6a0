#pragma once

#include "Injection/Container.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.Game/Views/CoreView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductsCarrier.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/LimitedProductStorage.h"
#include "Rendering/Sprite.h"
#include "Scene/Component.h"
#include "Scene/Transform.h"

namespace KorvaltCore::IdleArcade {

class OrderPopUp;
class ProductOrderController;

/// Marks where products are wanted.
class ProductHintSpot final : public Component {
public:
    void Describe(Fields& fields) override;

    Transform* popUpPoint() const { return _popUpPoint; }
    /// Hides it until its carrier next changes.
    void ForceHide();
    void ResetForceHide() { forceHide = false; }

    bool forceHide = false;
    TheSignal<> onForceHide;

private:
    Ref<Transform> _popUpPoint;
};

/// Marks a storage that is full.
class MaxHintSpot final : public Component {};

/// Keeps a hint in line with what it stands for, also when its own object is switched on or off.
class HintSpotHandler : public Implements<CoreView, IInitializable> {
public:
    void Inject(Injector& inject) override;
    void Construct() override { initializableManager->Add(this); }
    void Initialize() override;

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    /// Validates, once everything it reads has been constructed.
    void Refresh();

private:
    Ref<InitializableManager> initializableManager;

    bool _initialized = false;
};

/// Shows its spot while the storage on its object is full.
class MaxHintSpotHandler final : public HintSpotHandler {
public:
    void Describe(Fields& fields) override;
    void Construct() override;

private:
    void ValidateInternal(bool animate) override;

    Ref<MaxHintSpot> _spot;
    CachedComponent<LimitedProductStorage> _storageCached{this};
};

/// Shows its spot, and an order pop-up over it, while the carrier on its object is empty.
class ProductHintSpotHandler final : public HintSpotHandler {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override;

private:
    void ValidateInternal(bool animate) override;

    Ref<ProductOrderController> productOrderController;

    Ref<ProductHintSpot> _spot;
    Ref<Sprite> _icon;
    Ref<OrderPopUp> _popUp;
    CachedComponent<ProductsCarrier> _carrierCached{this};
};

}
