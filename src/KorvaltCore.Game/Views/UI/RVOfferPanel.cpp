/*
 * Presents a rewarded-video offer and passes its button clicks on as signals; the second half adds
 * a sweeping arrow that picks a multiplier. Init has to come first, since it connects the buttons
 * and can shrink them to nothing, and the appear animations then switch them on and scale them up.
 * Each appear animation extends the sequence it is given or starts its own, so a window can chain
 * them into its opening. The multiplier panel listens to the bar for its labels and stops it on
 * any of the three clicks.
 */
#include "KorvaltCore.Game/Views/UI/RVOfferPanel.h"

#include "Core/Time.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Haptic/IHapticService.h"
#include "KorvaltCore.Plugins/Extensions/RectTransformExtensions.h"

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
    inject(_levelManager);
    inject.Optional(_buttonUiClickSfxPlayer);
}

void RVOfferPanel::Init(bool hideControls) {
    delayForNoThanksButtonAppear = GameCoreSettings::def()->ads.delayForNoThanksButtonAppear.value();
    Wire(_btnRV, onRvClick);
    Wire(_btnContinue, onContinueClick);
    Wire(_btnNoThanks, onNoThanksClick);
    // Goes through the panel's own signal, so a dispatch of onRvClick from code disables the
    // button just as a real click does.
    onRvClick.On(this, [this] { SetInteractableRVButton(false); });
    if (hideControls) {
        for (Button* button : {_btnRV.get(), _btnContinue.get(), _btnNoThanks.get()}) {
            button->sceneObject()->SetActive(false);
            // Scale zero is the starting point of the scale-in; without it the buttons would
            // appear at full size at once.
            button->transform()->SetLocalScale(0);
        }
    }
}

void RVOfferPanel::Wire(Button* button, TheSignal<>& signal) {
    button->onClick.Add(this, [this, &signal] {
        // The signal is captured by reference, so it must live as long as the connection; the ones
        // passed in are members of this panel.
        signal.Dispatch();
        if (_buttonUiClickSfxPlayer) {
            _buttonUiClickSfxPlayer->Play();
        }
    });
}

Sequence RVOfferPanel::Begin(Sequence sequence) const {
    // The default argument is an inactive sequence, which is replaced by one that runs in unscaled
    // time and is linked to the panel. An active one is returned as it is, so calling Begin again
    // further down the chain is harmless.
    return sequence.IsActive() ? sequence : Sequence::Create().Unscaled().Link(Owner(this));
}

void RVOfferPanel::AppendScaleIn(const Sequence& sequence, Button* button, bool pulse) const {
    Transform* target = button->transform();
    Tween scaleIn = Tween::Scale(target, 1.0f, ScaleInSeconds);
    if (pulse) {
        // The pulse is a tween of its own, started when the scale-in ends: endless loops inside
        // the sequence would keep it from ever reaching its next step. It swings between 1 and
        // 1.1, half a second each way.
        scaleIn.OnComplete({button, [target] {
                                Tween::Scale(target, PulseScale, PulseSeconds)
                                    .Ease(Ease::Linear)
                                    .Loops(-1, LoopMode::Yoyo)
                                    .Unscaled(false)
                                    .Link(Owner(target->sceneObject()));
                            }});
    }
    sequence.Append(scaleIn);
}

void RVOfferPanel::AppendNoThanksWait(const Sequence& sequence) const {
    const int level = _levelManager->levelNumSaveProperty.value() + 1;
    // Zero or less, such as the default -1, keeps the wait in every level. With 3, a saved number
    // of 2 means level 3 and still waits, while a saved 3 means level 4 and skips it.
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
    // Appended between the buttons, so the wait starts only once the watch button is at full size.
    AppendNoThanksWait(sequence);
    AppendScaleIn(sequence, _btnNoThanks, /*pulse*/ false);
    return sequence;
}

Sequence RVOfferPanel::AppearOfferAnimation(Sequence sequence) {
    sequence = Begin(sequence);
    _btnRV->sceneObject()->SetActive(true);
    _btnNoThanks->sceneObject()->SetActive(true);
    AppendScaleIn(sequence, _btnRV);
    AppendNoThanksWait(sequence);
    AppendScaleIn(sequence, _btnNoThanks, /*pulse*/ false);
    return sequence;
}

Sequence RVOfferPanel::AppearContinueAnimation(Sequence sequence) {
    sequence = Begin(sequence);
    _btnContinue->sceneObject()->SetActive(true);
    // Switched on again when the sequence gets here, so the button is visible for its scale-in
    // even if something turned it off during earlier steps.
    sequence.AppendCallback({this, [this] { _btnContinue->sceneObject()->SetActive(true); }});
    AppendScaleIn(sequence, _btnContinue);
    return sequence;
}

void RVOfferPanel::SwitchToContinueAnimation() {
    _btnRV->sceneObject()->SetActive(false);
    _btnNoThanks->sceneObject()->SetActive(false);
    // A virtual call, so the multiplier panel's override also hides its bar.
    AppearContinueAnimation();
}

}

namespace KorvaltCore::Game {

CONTENT_TYPE(RVOfferMultiplierBar);
CONTENT_TYPE(RVOfferWithMultiplierPanel);

void RVOfferMultiplierBar::Sector::Describe(Fields& fields) {
    fields("x", x);
    fields("rectTransform", rectTransform);
    fields("text", text);
}

void RVOfferMultiplierBar::Describe(Fields& fields) {
    fields("_rtArrow", _rtArrow);
    fields("_sectors", _sectors);
    fields("_arrowRange", _arrowRange);
    fields("_speed", _speed);
}

void RVOfferMultiplierBar::Start() {
    // The sweep goes on from wherever the arrow was placed.
    const float at = Math::Remap(_rtArrow->anchoredPosition().x, _arrowRange.x, _arrowRange.y, -1, 1);
    // The inverse of the sine in Update. With a range of -200 to 200, an arrow at 100 gives 0.5
    // and a time of about 0.52, whose sine puts it back at 100. The clamp keeps asin in its domain
    // if the arrow was placed outside the range.
    _time = std::asin(std::clamp(at, -1.0f, 1.0f));
    for (const Sector& sector : _sectors) {
        sector.text->SetText(fmt::format("x{}", sector.x));
    }
}

void RVOfferMultiplierBar::Update() {
    if (!_playing) {
        return;
    }
    // The speed is in radians per second: the default of pi makes a full sweep there and back take
    // 2 s. The sine slows the arrow near both ends.
    _time += Time::deltaTime() * _speed;
    const float x = Math::Remap(std::sin(_time), -1, 1, _arrowRange.x, _arrowRange.y);
    _rtArrow->SetAnchoredPosition({x, _rtArrow->anchoredPosition().y});
    Validate();
}

void RVOfferMultiplierBar::Validate() {
    const float arrowX = _rtArrow->anchoredPosition().x;
    for (const Sector& sector : _sectors) {
        // Tested at the sector's own height, so only the arrow's horizontal position matters.
        const bool under = RectTransformExtensions::Contains(sector.rectTransform,
                                                             {arrowX, sector.rectTransform->anchoredPosition().y});
        sector.text->color = under ? Colors::White : Colors::Black;
        // Signals only when the arrow enters another sector, not on every frame. In a gap between
        // sectors the last one stays selected, so x() keeps its value. The pointer refers into
        // _sectors, which must not be resized once one is selected.
        if (under && &sector != _selectedSector) {
            _selectedSector = &sector;
            onChange.Dispatch(sector.x);
        }
    }
}

Sequence RVOfferMultiplierBar::PlaySelectAnimation(Sequence sequence) {
    sequence = sequence.IsActive() ? sequence : Sequence::Create().Unscaled().Link(Owner(this));
    if (!_selectedSector) {
        return sequence;
    }
    Text* label = _selectedSector->text;
    // The steps take 0.5 + 0.25 + 0.5 = 1.25 s, which is how long a caller waiting for the end of
    // a fresh sequence is held up.
    sequence.AppendCallback({label, [this, label] { label->transform()->SetParent(transform(), true); }})
        .Append(Tween::Scale(label->transform(), 3.0f, 0.5f).Ease(Ease::OutBack))
        .AppendInterval(0.25f)
        .Append(Tween::Scale(label->transform(), 1.0f, 0.5f).Ease(Ease::Linear));
    return sequence;
}

void RVOfferWithMultiplierPanel::Describe(Fields& fields) {
    RVOfferPanel::Describe(fields);
    fields("_multiplierBar", _multiplierBar);
}

void RVOfferWithMultiplierPanel::Inject(Injector& inject) {
    RVOfferPanel::Inject(inject);
    inject.Optional(_multiplierTickUISfxPlay);
    inject.Optional(_hapticService);
}

void RVOfferWithMultiplierPanel::Init(bool hideControls) {
    // Connects the buttons to the signals that the stops below rely on.
    RVOfferPanel::Init(hideControls);
    _multiplierBar->onChange.On(this, &RVOfferWithMultiplierPanel::SetMultiplier);
    const auto stop = [this] { _multiplierBar->Stop(); };
    onRvClick.On(this, stop);
    onContinueClick.On(this, stop);
    onNoThanksClick.On(this, stop);
    if (hideControls) {
        _multiplierBar->transform()->SetLocalScale(0);
    }
}

void RVOfferWithMultiplierPanel::SetMultiplier(float x) {
    txtRVTop()->SetText(fmt::format("x{}", x));
    // Uses the amount as it is at this moment. SetCollectedSoftCurrency does not refresh the
    // label, so it has to be called before the bar starts to play.
    txtRVBottom()->SetText(fmt::format("{}", static_cast<float>(_collectedSC) * x));
    if (_multiplierTickUISfxPlay) {
        _multiplierTickUISfxPlay->Play();
    }
    if (_hapticService) {
        _hapticService->LightImpact();
    }
}

Sequence RVOfferWithMultiplierPanel::AppearOfferAnimation(Sequence sequence) {
    sequence = Begin(sequence);
    // The arrow starts moving when this step is reached, not when the sequence is built. The base
    // class then adds the buttons to the same sequence, so they follow the bar.
    sequence.AppendCallback({this, [this] { _multiplierBar->Play(); }})
        .Append(Tween::Scale(_multiplierBar->transform(), 1.0f, ScaleInSeconds));
    return RVOfferPanel::AppearOfferAnimation(sequence);
}

Sequence RVOfferWithMultiplierPanel::AppearContinueAnimation(Sequence sequence) {
    // Hidden at once, even if the sequence has earlier steps to run. The selected multiplier can
    // still be read from the bar.
    _multiplierBar->sceneObject()->SetActive(false);
    return RVOfferPanel::AppearContinueAnimation(sequence);
}

}
