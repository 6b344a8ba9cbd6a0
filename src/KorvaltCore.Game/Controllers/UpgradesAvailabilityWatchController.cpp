/*
 * Answers whether the player can buy an upgrade, and signals the answer when the balance changes.
 * The queries over several upgrades all rest on IsCanBeUpdated. OnCurrencyChange asks about the
 * models made so far and dispatches one of two signals, even if the answer is the same as before.
 */
#include "KorvaltCore.Game/Controllers/UpgradesAvailabilityWatchController.h"

#include "Core/Time.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"

namespace KorvaltCore::Game {

namespace {

/// Spending comes in rapid instalments, so it is looked at no more often than this.
constexpr float SpendingCheckSeconds = 0.1f;

}

void UpgradesAvailabilityWatchController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(upgradesController);
    inject(playerSoftCurrency);
}

void UpgradesAvailabilityWatchController::Construct() {
    _lastBalance = playerSoftCurrency->earned();
    playerSoftCurrency->onChange.On(this, &UpgradesAvailabilityWatchController::OnCurrencyChange);
}

bool UpgradesAvailabilityWatchController::IsCanBeUpdated(const UpgradePropertyModel* model) const {
    return playerSoftCurrency->earned() >= model->price() && !model->isMaxLevel() && !model->locked();
}

bool UpgradesAvailabilityWatchController::IsAnyItemCanBeUpdated() const {
    return std::ranges::any_of(upgradesController->models(),
                               [this](const auto& model) { return IsCanBeUpdated(model.get()); });
}

bool UpgradesAvailabilityWatchController::IsAnyItemCanBeUpdated(const UpgradesGroupDataConfig* group) const {
    return IsAnyItemCanBeUpdated(group->propertyConfigs);
}

bool UpgradesAvailabilityWatchController::IsAnyItemCanBeUpdated(
    const std::vector<Ref<UpgradePropertyDataConfig>>& configs) const {
    // GetModel makes a missing model, so asking about a config also adds it to those that the
    // overload without arguments looks at. A null config throws.
    return std::ranges::any_of(
        configs, [this](const auto& config) { return IsCanBeUpdated(upgradesController->GetModel(config)); });
}

void UpgradesAvailabilityWatchController::OnCurrencyChange() {
    const double balance = playerSoftCurrency->earned();
    // An empty balance is reported at once, without asking the models or waiting for the interval.
    if (balance == 0) {
        hub->Get<KCSgnl::UpgradesSignals::UpgradeIsNotAvailable>().Dispatch();
        return;
    }
    const bool wentDown = balance < std::exchange(_lastBalance, balance);
    // Only falls are held back: with falls at 1.00, 1.05 and 1.12 s, the first and last are
    // checked and the middle one is passed over.
    if (wentDown && Time::time() - _lastTimeCheck < SpendingCheckSeconds) {
        return;
    }
    _lastTimeCheck = Time::time();
    if (IsAnyItemCanBeUpdated()) {
        hub->Get<KCSgnl::UpgradesSignals::UpgradeIsAvailable>().Dispatch();
    } else {
        hub->Get<KCSgnl::UpgradesSignals::UpgradeIsNotAvailable>().Dispatch();
    }
}

}
