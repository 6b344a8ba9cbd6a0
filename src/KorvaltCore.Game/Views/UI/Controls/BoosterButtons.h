#pragma once

#include "KorvaltCore.Game/API/UISfxPlayers.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.Game/Views/UI/CoreUIView.h"
#include "Rendering/ParticleSystem.h"
#include "UI/Button.h"
#include "UI/Text.h"

namespace KorvaltCore::Haptic {
class IHapticService;
}

namespace KorvaltCore::Game {

class BoosterDataConfig;
class BoostersController;
class IBoosterRunner;

/// A HUD button of one booster, which shows how many the player holds. Without boosters in the scene it hides.
class BoosterButton : public CoreUIView {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override;

    const std::string& id() const;
    Button* btn() const { return _btn.value(); }

protected:
    /// What a click does.
    virtual void action() = 0;
    virtual void InitInternal() {}
    virtual void OnEarn() {}
    void ValidateInternal(bool animate) override;

    Ref<BoostersController> controller;
    Ref<IButtonUiClickSfxPlayer> buttonUiClickSfxPlayer;
    Ref<IHapticService> hapticService;
    Ref<IBoosterRunner> _runner;

private:
    void OnClick();
    void OnBoosterEarned(const std::string& boosterId);
    void OnBoosterRun(const std::string& boosterId);

    Ref<Text> _txtAmount;
    Ref<BoosterDataConfig> _dataConfig;
    CachedComponent<Button> _btn{this};
};

/// Offers its booster for a rewarded video, and sparkles when one is earned.
class BoosterEarnButton final : public BoosterButton {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

protected:
    void action() override;
    void OnEarn() override;

private:
    Ref<ParticleSystem> _earnFx;
    Ref<IUpgradeLevelUpSfxPlayer> levelUpSfxPlayer;
};

/// Spends one of its booster; it can be pressed only while the player holds one and the booster can run.
class BoosterRunButton final : public BoosterButton {
protected:
    void action() override;
    void InitInternal() override;
    void ValidateInternal(bool animate) override;
};

}
