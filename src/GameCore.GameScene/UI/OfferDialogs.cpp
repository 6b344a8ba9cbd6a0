/*
 * Runs two dialogs that can be taken once each, by a continue button or by a video. A video click
 * keeps the runner's result, and its close decides: an earned one succeeds, while any other gives
 * the video button back. `_succeeded` joins the two ways, so that taking one shuts out the other.
 * NpcOfferDialog only takes the price and leaves the goods to the listeners of `onSuccess`,
 * whereas PromotionDialog pays its reward into the balance itself.
 */
#include "GameCore.GameScene/UI/OfferDialogs.h"

#include "KorvaltCore.Game/Models/AdResultModels.h"
#include "KorvaltCore.Game/Models/FlyingBunchIconsAnimationModel.h"
#include "KorvaltCore.Game/Presenters/FlyingBunchIconsAnimationPresenter.h"
#include "KorvaltCore.Game/Presenters/SoftCurrencyPresenter.h"
#include "KorvaltCore.Game/Views/UI/SoftCurrencyDisplay.h"
#include "KorvaltCore.Plugins/Text/TextFormatter.h"

namespace GameCore::GameScene {

CONTENT_TYPE(NpcOfferDialog);
CONTENT_TYPE(PromotionDialog);

void NpcOfferDialog::Describe(Fields& fields) {
    UIDialogWindow::Describe(fields);
    fields("_rvOfferPanel", _rvOfferPanel);
    fields("_imgScIcon", _imgScIcon);
    fields.Require(_rvOfferPanel, "_rvOfferPanel must be set");
}

void NpcOfferDialog::Inject(Injector& inject) {
    UIDialogWindow::Inject(inject);
    // The runner may be absent; OnRvClick then treats the click as having no video to show.
    inject.Optional(rvRunner);
    inject(softCurrencyCollectModel);
}

void NpcOfferDialog::Init() {
    UIDialogWindow::Init();
    _rvOfferPanel->Init(true);
    _rvOfferPanel->delayForNoThanksButtonAppear = 0;
    _rvOfferPanel->onRvClick.On(this, &NpcOfferDialog::OnRvClick);
    _rvOfferPanel->onContinueClick.On(this, &NpcOfferDialog::OnContinueClick);
    _rvOfferPanel->onNoThanksClick.On(this, [this] { onCancel.Dispatch(); });
    softCurrencyCollectModel->onChange.On(this, &NpcOfferDialog::ValidateButton);
    // Applies the held price, 0 unless SetPrice has already run, so that label and button agree
    // from the start.
    SetPrice(_price);
}

void NpcOfferDialog::SetPrice(int value) {
    _price = value;
    if (_imgScIcon) {
        _imgScIcon->sceneObject()->SetActive(_price != 0);
    }
    _rvOfferPanel->txtContinue()->SetText(
        _price != 0 ? KorvaltCore::Tools::TextFormatter::ToIdleFormat(_price, PriceDigits, PriceDecimalsFrom) : "FREE");
    ValidateButton();
}

void NpcOfferDialog::ValidateButton() {
    _rvOfferPanel->btnContinue()->interactable =
        !_succeeded && (_price == 0 || softCurrencyCollectModel->earned() >= _price);
}

void NpcOfferDialog::OnContinueClick() {
    // Repeats ValidateButton's condition, so that the price is never taken on the strength of the
    // button's state alone.
    if (_succeeded || (_price != 0 && softCurrencyCollectModel->earned() < _price)) {
        return;
    }
    if (_price != 0) {
        softCurrencyCollectModel->Use(_price);
    }
    Succeed();
}

void NpcOfferDialog::OnRvClick() {
    RVResultModel* result = rvRunner ? rvRunner->TryRun(rvPlacementName) : nullptr;
    if (!result) {
        // Nothing to show: the offer stays, and may be tried again.
        _rvOfferPanel->SetInteractableRVButton(true);
        return;
    }
    // Kept because whether the video was earned is read only when it closes.
    _result = result;
    result->onClose.On(this, &NpcOfferDialog::OnVideoClosed);
}

void NpcOfferDialog::OnVideoClosed() {
    if (_result && _result->isEarn && !_succeeded) {
        Succeed();
    } else {
        _rvOfferPanel->SetInteractableRVButton(true);
    }
}

void NpcOfferDialog::Succeed() {
    // The dialog is on its way out; a second tap must not take the offer again.
    _succeeded = true;
    ValidateButton();
    // Listeners run before the hide is requested, with the continue button already off.
    onSuccess.Dispatch();
    Hide(HideDelaySeconds);
}

void NpcOfferDialog::ShowContent(Sequence sequence) {
    if (_price != 0) {
        _rvOfferPanel->AppearAllAnimation(sequence);
    } else {
        _rvOfferPanel->AppearContinueAnimation(sequence);
    }
}

void PromotionDialog::Describe(Fields& fields) {
    UIDialogWindow::Describe(fields);
    fields("_txtReward", _txtReward);
    fields("_txtRewardMultiplied", _txtRewardMultiplied);
    fields("_txtMultiplier", _txtMultiplier);
    fields("_rvOfferPanel", _rvOfferPanel);
    fields.Require(_rvOfferPanel, "_rvOfferPanel must be set");
}

void PromotionDialog::Inject(Injector& inject) {
    UIDialogWindow::Inject(inject);
    inject.Optional(rvRunner);
    inject(playerSoftCurrencyCollectModel);
    inject(flyingBunchIconsAnimationPresenter);
    inject(softCurrencyPresenter);
}

void PromotionDialog::Init() {
    UIDialogWindow::Init();
    _rvOfferPanel->Init(false);
    _rvOfferPanel->onRvClick.On(this, &PromotionDialog::OnRvClick);
    _rvOfferPanel->onContinueClick.On(this, &PromotionDialog::OnContinueClick);
    SetReward(_amount, _multiplier);
}

// The labels show what the two ways pay: 50 with a multiplier of 3 reads "+50", "+150" and "x3".
// The same two fields are used for paying, so a later call changes the reward too.
void PromotionDialog::SetReward(int amount, int multiplier) {
    _amount = amount;
    _multiplier = multiplier;
    if (_txtReward) {
        _txtReward->SetText(fmt::format("+{}", amount));
    }
    if (_txtRewardMultiplied) {
        _txtRewardMultiplied->SetText(fmt::format("+{}", amount * multiplier));
    }
    if (_txtMultiplier) {
        _txtMultiplier->SetText(fmt::format("x{}", multiplier));
    }
}

void PromotionDialog::OnRvClick() {
    RVResultModel* result = rvRunner ? rvRunner->TryRun(rvPlacementName) : nullptr;
    if (!result) {
        _rvOfferPanel->SetInteractableRVButton(true);
        return;
    }
    _result = result;
    result->onClose.On(this, &PromotionDialog::OnVideoClosed);
}

void PromotionDialog::OnVideoClosed() {
    // A reward already taken with the continue button is not paid again when a video closes.
    if (!_result || !_result->isEarn || _succeeded) {
        _rvOfferPanel->SetInteractableRVButton(true);
        return;
    }
    _succeeded = true;
    playerSoftCurrencyCollectModel->Earn(_amount * _multiplier, true);
    onSuccess.Dispatch();
    Hide(HideDelaySeconds);
}

void PromotionDialog::OnContinueClick() {
    if (_succeeded) {
        return;
    }
    _succeeded = true;
    Button* button = _rvOfferPanel->btnContinue();
    button->interactable = false;
    // On this way listeners run before the reward is earned; after a video they run once it has
    // been.
    onSuccess.Dispatch();
    Hide(HideDelaySeconds);
    // The balance counts up as the icons land.
    playerSoftCurrencyCollectModel->Earn(_amount, false);
    SoftCurrencyDisplay* display = softCurrencyPresenter->collectedDisplay();
    // With no display there is nowhere to fly to, so the new balance is announced at once.
    if (!display) {
        playerSoftCurrencyCollectModel->DispatchChange();
        return;
    }
    const auto flight = flyingBunchIconsAnimationPresenter->Spawn(
        "Default", FlyingIcons, button->transform()->position(), display->GetIconPosition());
    // The lambda uses these two references instead of the dialog's fields and tests each before
    // use, because the dialog is already hiding while the icons fly.
    const Ref<SoftCurrencyDisplay> target = display;
    const Ref<PlayerSoftCurrencyCollectModel> model = playerSoftCurrencyCollectModel;
    flight->onChange.On(this, [target, model](unsigned code) {
        // A landed icon only pulses the display; the end of the whole flight announces the
        // balance.
        if (code == FlyingBunchIconsAnimationModel::ItemComplete && target) {
            target->PulseAnimation();
        } else if (code == FlyingBunchIconsAnimationModel::Complete && model) {
            model->DispatchChange();
        }
    });
}

void PromotionDialog::ShowContent(Sequence sequence) {
    _rvOfferPanel->AppearAllAnimation(sequence);
    // A promotion is not declined: its continue button takes the plain amount.
    _rvOfferPanel->btnNoThanks()->sceneObject()->SetActive(false);
}

}
