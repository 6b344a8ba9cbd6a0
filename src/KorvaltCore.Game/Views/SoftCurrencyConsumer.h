#pragma once

#include "KorvaltCore.Game/LevelItems/SoftCurrencyCarrierContainer.h"

namespace KorvaltCore::Game {

class SoftCurrencyConsumersController;

/// A character that picks up the money it touches.
class SoftCurrencyConsumer : public CoreView {
public:
    /// What becomes of a picked object: it stays, it flies to the balance, or it is carried.
    enum class PickUpType { None, PopUp, Carrier };

    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override;

    PickUpType pickUpType() const { return _pickUpType; }
    bool IsCarrierType() const { return _pickUpType == PickUpType::Carrier; }
    SoftCurrencyCarrierContainer* carrierContainer() const { return _carrierContainer; }

    virtual double collectedAmount() const = 0;
    virtual void AddCurrency(int amount) = 0;

    bool canPickUp = true;

protected:
    /// Shrinks a carried stack by the share of the money that was spent.
    virtual void OnUse(double amount);
    void OnDestroy() override;

private:
    void ShowBalanceAsBills();

    PickUpType _pickUpType = PickUpType::None;
    Ref<SoftCurrencyCarrierContainer> _carrierContainer;

    Ref<SoftCurrencyConsumersController> consumersController;
    Ref<SoftCurrencyView::Pool> pool3D;
};

/// Picks money up into the player's balance.
class PlayerSoftCurrencyConsumer final : public SoftCurrencyConsumer {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    double collectedAmount() const override { return collectModel->collected(); }
    void AddCurrency(int amount) override { collectModel->Earn(amount, true); }

private:
    Ref<PlayerSoftCurrencyCollectModel> collectModel;
};

}
