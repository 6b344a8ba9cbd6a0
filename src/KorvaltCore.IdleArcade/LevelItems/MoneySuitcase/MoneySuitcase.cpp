/*
 * Runs a suitcase that appears from time to time and offers a money reward through a dialog. The
 * installer binds the view, the model and the controller in one container; the controller counts
 * down in Tick and shows the view. The interact item passes the player's arrival and departure to
 * signals on the view, which the controller answers by opening or closing the dialog. A successful
 * offer pays, hides the suitcase and sends icons flying to the currency display. The view's
 * isActive links these parts: it holds the countdown and decides whether interaction is allowed.
 */
#include "KorvaltCore.IdleArcade/LevelItems/MoneySuitcase/MoneySuitcase.h"

#include "Core/Time.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/Models/FlyingBunchIconsAnimationModel.h"
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "KorvaltCore.Game/Presenters/FlyingBunchIconsAnimationPresenter.h"
#include "KorvaltCore.Game/Presenters/SoftCurrencyPresenter.h"
#include "KorvaltCore.Game/RuntimeProperties/RuntimeProperty.h"
#include "KorvaltCore.Game/Views/UI/SoftCurrencyDisplay.h"
#include "KorvaltCore.IdleArcade/Misc/IAStr.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "Rendering/ParticleSystem.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(MoneySuitcaseView);
CONTENT_TYPE(MoneySuitcaseInteractItem);
CONTENT_TYPE(MoneySuitcaseInstaller);

void MoneySuitcaseView::Describe(Fields& fields) {
    LevelItem::Describe(fields);
    fields("_top", _top);
    fields("_closedAngles", _closedAngles);
    fields("_openAngles", _openAngles);
    fields("_vfx", _vfx);
}

void MoneySuitcaseView::Construct() {
    LevelItem::Construct();
    // Show scales up to 1 from here.
    transform()->SetLocalScale(0);
    transform()->SetLocalEulerAngles(_closedAngles);
    sceneObject()->SetActive(false);
    // The effect is optional, so each use of it is guarded.
    if (_vfx) {
        _vfx->sceneObject()->SetActive(false);
    }
}

void MoneySuitcaseView::Show() {
    if (isActive) {
        return;
    }
    // Set before the animation starts, so the suitcase can be used while it is still spinning in.
    isActive = true;
    sceneObject()->SetActive(true);
    // Growth takes the first 0.5 s and the spin the first second, at 1440 degrees or four full
    // turns. The lid opens from 0.7 s to 1.45 s, and its end completes the sequence and starts
    // Idle.
    Sequence::Create()
        .Id(this)
        .Unscaled(false)
        .Insert(0, Tween::Scale(transform(), 1.0f, 0.5f))
        .Insert(0, Tween::LocalRotate(transform(), {0, 1440, 0}, 1, RotateMode::Beyond360).Ease(Ease::OutCirc))
        .Insert(0.7f, Tween::LocalRotate(_top, _openAngles, 0.75f))
        .InsertCallback(0.8f, {this,
                               [this] {
                                   if (_vfx) {
                                       _vfx->sceneObject()->SetActive(true);
                                       _vfx->Play();
                                   }
                               }})
        .OnComplete({this, &MoneySuitcaseView::Idle});
}

void MoneySuitcaseView::Idle() {
    // Both loops are endless and carry this view as their id, which is how Hide can end them. The
    // x and z are read once, here, so moving the suitcase while it bobs would work against the
    // tween.
    Tween::Move(transform(), {transform()->position().x, 0.25f, transform()->position().z}, 1)
        .Ease(Ease::InOutQuad)
        .Loops(-1, LoopMode::Yoyo)
        .Unscaled(false)
        .Id(this);
    // The lid swings between its open angles and 20 degrees further on x.
    Tween::LocalRotate(_top, _openAngles + Vector3(20, 0, 0), 1)
        .Ease(Ease::InOutCubic)
        .Loops(-1, LoopMode::Yoyo)
        .Unscaled(false)
        .Id(this);
}

void MoneySuitcaseView::Hide() {
    if (!isActive) {
        return;
    }
    // From here on interaction is refused and the controller counts again, though closing still
    // takes 0.9 s.
    isActive = false;
    // Has to come before the new sequence, which uses the same id. It also stops a Show that is
    // still running, whose completion would otherwise start Idle on a closing suitcase.
    Tween::Kill(this);
    Sequence::Create()
        .Id(this)
        .Unscaled(false)
        .Insert(0, Tween::LocalRotate(_top, _closedAngles, 0.5f))
        .InsertCallback(0.2f, {this,
                               [this] {
                                   if (_vfx) {
                                       _vfx->Stop();
                                   }
                               }})
        .Insert(0.4f, Tween::Scale(transform(), 0.0f, 0.5f).Ease(Ease::InBack));
}

bool MoneySuitcaseInteractItem::CanInteract(InteractorCharacterModel* interactorModel) {
    return _view.value()->isActive && interactorModel->isMainCharacter();
}

void MoneySuitcaseInteractItem::Interact(InteractorCharacterModel*) {
    _view.value()->onInteract.Dispatch();
}

// Passed on without a check of isActive, so leaving is reported even after the suitcase has been
// hidden.
void MoneySuitcaseInteractItem::StopInteraction(InteractorCharacterModel*) {
    _view.value()->onStopInteraction.Dispatch();
}

void MoneySuitcaseController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(_view);
    inject(_model);
    inject(_uiWindowFactory);
    inject(_isTutorialActive);
    inject(_playerSoftCurrencyCollectModel);
    inject(_flyingBunchIconsAnimationPresenter);
    inject(_softCurrencyPresenter);
}

void MoneySuitcaseController::Construct() {
    // Starts full, so the first suitcase takes as long to come as the later ones.
    _countdown = static_cast<float>(_model->appearRate);
    _view->onInteract.On(this, &MoneySuitcaseController::RunDialog);
    _view->onStopInteraction.On(this, &MoneySuitcaseController::CloseDialog);
}

void MoneySuitcaseController::Tick() {
    // The countdown is held, not reset: if a tutorial begins with 10 s left, 10 s remain when it
    // ends.
    if (_view->isActive || _isTutorialActive->value()) {
        return;
    }
    _countdown -= Time::deltaTime();
    if (_countdown <= 0) {
        // Refilled before Show and then held while the suitcase is out, so the next wait starts
        // when it is hidden. Any overshoot is dropped: at -0.02 the countdown goes back to 60, not
        // 59.98.
        _countdown = static_cast<float>(_model->appearRate);
        _view->Show();
    }
}

void MoneySuitcaseController::RunDialog() {
    // Worked out once for each dialog and captured by both callbacks, so the sum paid is the sum
    // shown.
    const int reward = _model->rewardAmountUpgradeConfig->valueConfig.CalculateToInt(_model->rewardAmountLevel);
    // The success callback is built before the dialog exists. This shared holder lets the first
    // callback hand the dialog over to it.
    auto offer = std::make_shared<Ref<RvGetDialog>>();
    _dialog.Open(*_uiWindowFactory, IAStr::MoneySuitcase,
                 {this,
                  [reward, offer](RvGetDialog* dialog) {
                      // After the currency's icon, as every amount of money in a dialog is shown.
                      dialog->rvOfferPanel()->txtRVBottom()->SetText(
                          IdleArcadeSettings::def()->softCurrencyIconCodeText + fmt::format("+{}", reward));
                      *offer = dialog;
                  }},
                 {this, [this, reward, offer] { OnSuccess(reward, *offer); }});
}

void MoneySuitcaseController::OnSuccess(int reward, const RvGetDialog* dialog) {
    // Paying and hiding come before the early return, so the reward does not depend on there being
    // a display or a dialog to animate.
    _playerSoftCurrencyCollectModel->Earn(reward, true);
    _view->Hide();
    SoftCurrencyDisplay* display = _softCurrencyPresenter->collectedDisplay();
    if (!display || !dialog) {
        return;
    }
    // From where the continue key stands now that the dialog has sprung open; the dialog hides only after this.
    const Vector3 flyFrom = dialog->rvOfferPanel()->btnContinue()->transform()->position();
    const auto flight =
        _flyingBunchIconsAnimationPresenter->Spawn("Default", FlyingIcons, flyFrom, display->GetIconPosition());
    const Ref<SoftCurrencyDisplay> target = display;
    // Icons land after this function has returned, so the target is tested again at each change.
    // The display pulses for each icon reported complete.
    flight->onChange.On(this, [target](unsigned code) {
        if (code == FlyingBunchIconsAnimationModel::ItemComplete && target) {
            target->PulseAnimation();
        }
    });
}

void MoneySuitcaseController::CloseDialog() {
    _dialog.Close();
}

void MoneySuitcaseInstaller::Describe(Fields& fields) {
    fields("_appearRate", _appearRate);
    fields("_rewardAmountUpgradeConfig", _rewardAmountUpgradeConfig);
    fields("_rewardAmountLevel", _rewardAmountLevel);
}

void MoneySuitcaseInstaller::InstallBindings() {
    // The search includes inactive objects, because the view switches its own object off in
    // Construct.
    container->BindInstance(GetComponentInChildren<MoneySuitcaseView>(true));
    auto model = std::make_shared<MoneySuitcaseModel>();
    model->appearRate = _appearRate;
    model->rewardAmountUpgradeConfig = _rewardAmountUpgradeConfig;
    model->rewardAmountLevel = _rewardAmountLevel;
    // Bound for the controller alone; other classes in this container do not get the model from
    // this binding.
    container->BindInstance(model).WhenInjectedInto<MoneySuitcaseController>();
    BindDefault<MoneySuitcaseController>(container);
}

}
