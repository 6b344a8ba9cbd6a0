/*
 * Serves an upgrade's number through the value provider interface, in one form that code points at
 * an upgrade and one that points itself during Construct. Both ask the model at each read and keep
 * no copy of the number.
 */
#pragma once

#include "KorvaltCore.Game/Controllers/UpgradesController.h"
#include "KorvaltCore.Game/ValueProviders/ValueProvider.h"

namespace KorvaltCore::Game {

/// The value of an upgrade at its current level. Code chooses the upgrade.
template <class T>
class UpgradeValueProvider : public ValueProvider<T> {
public:
    void Inject(Injector& inject) override { inject(upgradesController); }

    T value() const override;
    // Needs the injected controller, so it can be called only after Inject.
    void SetConfig(const UpgradePropertyDataConfig* config);
    // For a caller that already holds the model; this way needs no controller.
    void SetModel(UpgradePropertyModel* model) { _model = model; }

private:
    Ref<UpgradesController> upgradesController;
    // Empty until SetConfig or SetModel succeeds.
    Ref<UpgradePropertyModel> _model;
};

/// The same for an upgrade that content chooses.
template <class T>
class TheUpgradeValueProvider final : public UpgradeValueProvider<T> {
public:
    void Describe(Fields& fields) override;
    // Relies on injection having come first. The this-> is needed because SetConfig belongs to a
    // base that depends on T.
    void Construct() override { this->SetConfig(_upgradeConfig); }

private:
    Ref<UpgradePropertyDataConfig> _upgradeConfig;
};

using UpgradeIntValueProvider = UpgradeValueProvider<int>;
using UpgradeFloatValueProvider = UpgradeValueProvider<float>;
using TheUpgradeIntValueProvider = TheUpgradeValueProvider<int>;
using TheUpgradeFloatValueProvider = TheUpgradeValueProvider<float>;

}
