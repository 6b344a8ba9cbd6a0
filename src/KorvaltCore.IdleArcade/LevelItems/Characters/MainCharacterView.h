/*
 * Declares the player's character, whose speeds come either from fixed numbers or from a range
 * that an upgrade moves through. Callers ask for the speed when they need it and can listen to
 * `onSpeedUpgrade` to learn that it may have changed.
 */
#pragma once

#include "KorvaltCore.Game/Configs/UpgradePropertyDataConfig.h"
#include "KorvaltCore.Game/Controllers/UpgradesController.h"
#include "KorvaltCore.Game/Models/UpgradePropertyModel.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/CharacterView.h"
#include "Scene/Transform.h"

namespace KorvaltCore::IdleArcade {

/// The player's character, with speeds that are fixed or grow with an upgrade.
class MainCharacterView final : public InteractorCharacterView {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override;

    // Computed anew on each call, so a caller that stores the result has to ask again after
    // `onSpeedUpgrade`.
    float runningSpeed() const { return Speed(_runningSpeedMinMax, _runningSpeed); }
    float walkingSpeed() const { return Speed(_walkingSpeedMinMax, _walkingSpeed); }
    /// The largest speed ratios that the animator is given.
    float runningAnimationRatio() const { return _runningAnimationRatio; }
    float walkingAnimationRatio() const { return _walkingAnimationRatio; }
    bool IsEnabledSpeedUpgrade() const { return _enableSpeedUpgrade; }
    /// Where bills leave its hands.
    Transform* rainBillsPoint() const { return _rainBillsPoint; }

    void SetRainBills();
    void SetSpeedRatio(float value);

    // Has to be injected before `Construct`, which uses it when a config is assigned.
    Ref<UpgradesController> upgradesController;
    TheSignal<> onSpeedUpgrade;
    bool killed = false;

private:
    float Speed(Vector2 upgradedRange, float fixed) const;

    Ref<Transform> _rainBillsPoint;
    // Switching this on requires a config as well, because `Speed` then reads the model without a
    // check.
    bool _enableSpeedUpgrade = false;
    Ref<UpgradePropertyDataConfig> _speedUpgradeConfig;
    /// At upgrade values 0 and 1.
    Vector2 _runningSpeedMinMax{5, 8};
    Vector2 _walkingSpeedMinMax{3, 4.5f};
    // These two hold while the upgrade is off; by default they equal the lower ends of the ranges
    // above.
    float _runningSpeed = 5;
    float _walkingSpeed = 3;
    float _runningAnimationRatio = 1;
    float _walkingAnimationRatio = 0.5f;
    // Stays null without a config, and is set once in `Construct`.
    Ref<UpgradePropertyModel> _speedUpgradeModel;
};

}
