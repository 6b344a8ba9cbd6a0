#include "KorvaltCore.Game/Views/UI/RVOfferPanel.h"

#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(RVOfferPanel);

void RVOfferPanel::Describe(Fields& fields) {
    fields("_txtRVTop", _txtRVTop);
    fields("_txtRVBottom", _txtRVBottom);
    fields("_txtContinue", _txtContinue);
    fields("_txtNoThanks", _txtNoThanks);
    fields("_btnRV", _btnRV);
    fields("_btnContinue", _btnContinue);
    fields("_btnNoThanks", _btnNoThanks);
    fields("_disableNoThanksDelayAfterLevel", _disableNoThanksDelayAfterLevel);
}

void RVOfferPanel::Inject(Injector& inject) {
    inject.Optional(_buttonUiClickSfxPlayer);
}

void RVOfferPanel::Init(bool hideControls) {
    delayForNoThanksButtonAppear = GameCoreSettings::def()->ads.delayForNoThanksButtonAppear.value();
    Wire(_btnRV, onRvClick);
    Wire(_btnContinue, onContinueClick);
    Wire(_btnNoThanks, onNoThanksClick);
    onRvClick.On(this, [this] { SetInteractableRVButton(false); });
    if (hideControls) {
        for (Button* button : {_btnRV.get(), _btnContinue.get(), _btnNoThanks.get()}) {
            button->sceneObject()->SetActive(false);
            button->transform()->SetLocalScale(0);
        }
    }
}

void RVOfferPanel::Wire(Button* button, TheSignal<>& signal) {
    button->onClick.Add(this, [this, &signal] {
        signal.Dispatch();
        if (_buttonUiClickSfxPlayer) {
            _buttonUiClickSfxPlayer->Play();
        }
    });
}

Sequence RVOfferPanel::Begin(Sequence sequence) const {
    return sequence.IsActive() ? sequence : Sequence::Create().Unscaled().Link(Owner(this));
}

void RVOfferPanel::AppendScaleIn(const Sequence& sequence, Button* button) const {
    Transform* target = button->transform();
    sequence.Append(Tween::Scale(target, 1.0f, ScaleInSeconds).OnComplete({button, [target] {
                                                                               Tween::Scale(target, PulseScale,
                                                                                            PulseSeconds)
                                                                                   .Ease(Ease::Linear)
                                                                                   .Loops(-1, LoopMode::Yoyo)
                                                                                   .Unscaled(false)
                                                                                   .Link(Owner(target->sceneObject()));
                                                                           }}));
}

void RVOfferPanel::AppendNoThanksWait(const Sequence& sequence) const {
    const int level = LevelManager::instance().levelNumSaveProperty.value() + 1;
    if (_disableNoThanksDelayAfterLevel <= 0 || level <= _disableNoThanksDelayAfterLevel) {
        sequence.AppendInterval(delayForNoThanksButtonAppear);
    }
}

Sequence RVOfferPanel::AppearAllAnimation(Sequence sequence) {
    sequence = Begin(sequence);
    for (Button* button : {_btnRV.get(), _btnContinue.get(), _btnNoThanks.get()}) {
        button->sceneObject()->SetActive(true);
    }
    AppendScaleIn(sequence, _btnContinue);
    AppendScaleIn(sequence, _btnRV);
    AppendNoThanksWait(sequence);
    AppendScaleIn(sequence, _btnNoThanks);
    return sequence;
}

Sequence RVOfferPanel::AppearOfferAnimation(Sequence sequence) {
    sequence = Begin(sequence);
    _btnRV->sceneObject()->SetActive(true);
    _btnNoThanks->sceneObject()->SetActive(true);
    AppendScaleIn(sequence, _btnRV);
    AppendNoThanksWait(sequence);
    AppendScaleIn(sequence, _btnNoThanks);
    return sequence;
}

Sequence RVOfferPanel::AppearContinueAnimation(Sequence sequence) {
    sequence = Begin(sequence);
    _btnContinue->sceneObject()->SetActive(true);
    sequence.AppendCallback({this, [this] { _btnContinue->sceneObject()->SetActive(true); }});
    AppendScaleIn(sequence, _btnContinue);
    return sequence;
}

void RVOfferPanel::SwitchToContinueAnimation() {
    _btnRV->sceneObject()->SetActive(false);
    _btnNoThanks->sceneObject()->SetActive(false);
    AppearContinueAnimation();
}

}
