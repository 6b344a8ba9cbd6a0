/*
 * Enters a money-collecting character in the controller's list and, if it carries bills, keeps its
 * visible stack in line with its balance. Construct builds the stack from money already held,
 * OnUse takes bills off as money is spent, and OnDestroy leaves the list. The player's version
 * connects OnUse to its collect model's signal.
 */
#include "KorvaltCore.Game/Views/SoftCurrencyConsumer.h"

#include "KorvaltCore.Game/Controllers/SoftCurrencyConsumersController.h"
#include "KorvaltCore.Plugins/Extensions/NumberExtensions.h"

namespace KorvaltCore::Game {

namespace {

constexpr int LargestStartingBill = 3;

}

CONTENT_TYPE(PlayerSoftCurrencyConsumer);

void SoftCurrencyConsumer::Describe(Fields& fields) {
    CoreView::Describe(fields);
    fields("_pickUpType", _pickUpType);
    fields("_carrierContainer", _carrierContainer);
    fields("canPickUp", canPickUp);
}

void SoftCurrencyConsumer::Inject(Injector& inject) {
    CoreView::Inject(inject);
    inject(consumersController);
    inject(pool3D);
}

void SoftCurrencyConsumer::Construct() {
    consumersController->Add(this);
    // The amount comes from the subclass, so whatever it reads, such as collectModel, has to be
    // injected before Construct.
    if (IsCarrierType() && collectedAmount() > 0) {
        ShowBalanceAsBills();
    }
}

void SoftCurrencyConsumer::ShowBalanceAsBills() {
    std::vector<SoftCurrencyView*> bills;
    // No bill gets more than what is left, so the capacities add up to the whole part of the
    // balance: 5.8 may become bills of 2, 1 and 2, and the 0.8 gets none.
    for (int left = Math::TruncateToInt(collectedAmount()); left > 0; left -= bills.back()->capacity()) {
        bills.push_back(pool3D->Spawn());
        bills.back()->SetCapacity(std::min(NumberExtensions::RandomTo(1, LargestStartingBill), left));
    }
    _carrierContainer->Add(bills);
}

void SoftCurrencyConsumer::OnUse(double amount) {
    if (!IsCarrierType()) {
        return;
    }
    const int held = static_cast<int>(_carrierContainer->items().size());
    const double left = collectedAmount();
    // The balance is taken as already reduced, so amount + left is what it was before. With 10
    // bills, 30 spent and 70 left, 3 bills go. While at least 1 is left, one bill stays even if
    // the share rounds up to all of them; below 1 they all go. With no bills held the count is at
    // most 0 and the loop does not run.
    const int spent = left < 1 ? held : std::min(Math::RoundToInt(held * amount / (amount + left)), held - 1);
    for (int i = 0; i < spent; ++i) {
        SoftCurrencyView* bill = _carrierContainer->GetOutLast();
        if (!bill) {
            break;
        }
        if (bill->returnToPoolOnPickUp) {
            pool3D->Despawn(bill);
        } else {
            bill->Destroy();
        }
    }
}

void SoftCurrencyConsumer::OnDestroy() {
    CoreView::OnDestroy();
    if (consumersController) {
        consumersController->Remove(this);
    }
}

void PlayerSoftCurrencyConsumer::Inject(Injector& inject) {
    SoftCurrencyConsumer::Inject(inject);
    inject(collectModel);
}

void PlayerSoftCurrencyConsumer::Construct() {
    SoftCurrencyConsumer::Construct();
    collectModel->onUse.On(this, &PlayerSoftCurrencyConsumer::OnUse);
}

}
