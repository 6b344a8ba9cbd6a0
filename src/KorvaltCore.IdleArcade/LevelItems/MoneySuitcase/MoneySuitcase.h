#pragma once

#include "Injection/Context.h"
#include "KorvaltCore.Game/Configs/UpgradePropertyDataConfig.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/LevelSystem/LevelItem.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.Game/Models/CoreModel.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractItem.h"
#include "KorvaltCore.IdleArcade/UI/RvGetDialog.h"

class ParticleSystem;

namespace KorvaltCore::Game {
class FlyingBunchIconsAnimationPresenter;
class IsTutorialActiveRuntimeProperty;
class PlayerSoftCurrencyCollectModel;
class SoftCurrencyPresenter;
}

namespace KorvaltCore::IdleArcade {

class MoneySuitcaseModel final : public CoreModel {
public:
    int appearRate = 60;
    Ref<UpgradePropertyDataConfig> rewardAmountUpgradeConfig;
    int rewardAmountLevel = 1;
};

/// The suitcase itself: it spins in with its lid opening, bobs while it waits, and shuts and shrinks when taken. It
/// lies below the object of its container, which stays active while the suitcase is away.
class MoneySuitcaseView final : public LevelItem {
public:
    void Describe(Fields& fields) override;
    void Construct() override;

    void Show();
    void Idle();
    void Hide();

    bool isActive = false;
    TheSignal<> onInteract;
    TheSignal<> onStopInteraction;

private:
    Ref<Transform> _top;
    Vector3 _closedAngles;
    Vector3 _openAngles;
    Ref<ParticleSystem> _vfx;
};

/// Only the main character opens the suitcase, and only while it is shown.
class MoneySuitcaseInteractItem final : public InteractItem {
public:
    bool CanInteract(InteractorCharacterModel* interactorModel) override;
    void Interact(InteractorCharacterModel* interactorModel) override;
    void StopInteraction(InteractorCharacterModel* interactorModel) override;

private:
    CachedComponent<MoneySuitcaseView> _view{this};
};

/// Brings the suitcase back every `appearRate` seconds of play outside the tutorial, and pays its reward for a video
/// watched while the character stands on it. Stepping off closes the offer.
class MoneySuitcaseController final : public Implements<ControllerInternal, ITickable> {
public:
    static constexpr int FlyingIcons = 20;

    void Inject(Injector& inject) override;
    void Construct() override;
    void Tick() override;

    void RunDialog();
    void CloseDialog();

    float countdown() const { return _countdown; }
    const RvGetDialogRequest& dialog() const { return _dialog; }

private:
    void OnSuccess(int reward, const RvGetDialog* dialog);

    Ref<MoneySuitcaseView> _view;
    Ref<MoneySuitcaseModel> _model;
    Ref<UIWindowFactory> _uiWindowFactory;
    Ref<IsTutorialActiveRuntimeProperty> _isTutorialActive;
    Ref<PlayerSoftCurrencyCollectModel> _playerSoftCurrencyCollectModel;
    Ref<FlyingBunchIconsAnimationPresenter> _flyingBunchIconsAnimationPresenter;
    Ref<SoftCurrencyPresenter> _softCurrencyPresenter;
    RvGetDialogRequest _dialog;
    float _countdown = 0;
};

/// Fills a suitcase's own container.
class MoneySuitcaseInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings() override;

private:
    int _appearRate = 60;
    Ref<UpgradePropertyDataConfig> _rewardAmountUpgradeConfig;
    int _rewardAmountLevel = 1;
};

}
