/*
 * Takes a dialog from collapsed to open and on to destroyed with two tween sequences. `Init`
 * remembers the overlay's opacity and collapses the panel, `Show` dims the screen and springs the
 * panel up, and `Hide` stops that sequence and plays the way back. The close button raises a
 * signal, which the dialog answers itself only if its content asks for that.
 */
#include "KorvaltCore.Game/Views/UI/Windows/UIDialogWindow.h"

#include "UI/UITween.h"

namespace KorvaltCore::Game {

namespace {

constexpr float DimSeconds = 0.4f;
constexpr float SpringSeconds = 0.5f;
constexpr float UndimSeconds = 0.2f;
constexpr float ShrinkSeconds = 0.35f;
constexpr float FadeOutSeconds = 0.25f;

}

void UIDialogWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("_hideOnCloseClick", _hideOnCloseClick);
    fields("_ignoreTimeScale", _ignoreTimeScale);
    fields("_overlay", _overlay);
    fields("_dialog", _dialog);
    fields("_btnClose", _btnClose);
    fields("_txtCaption", _txtCaption);
}

void UIDialogWindow::Inject(Injector& inject) {
    UIWindow::Inject(inject);
    inject.Optional(buttonUiClickSfxPlayer);
}

void UIDialogWindow::Init() {
    // Keeps the authored opacity as the target of the fade in `Show`: an overlay set to 0.6 starts
    // at 0 and dims back to 0.6.
    _overlayAlpha = std::exchange(_overlay->color.a, 0);
    _dialog->transform()->SetLocalScale(0);
    if (!_btnClose) {
        return;
    }
    _btnClose->onClick.Add(this, [this] {
        // Listeners run before the sound. A `Hide` among them only starts an animation, so the
        // dialog is still there to play it.
        onCloseClick.Dispatch();
        PlayClickSfx();
    });
    if (_hideOnCloseClick) {
        onCloseClick.On(this, [this] { Hide(); });
    }
}

// The start signal goes out at once, but the object becomes active only after the delay.
// `Id(this)` is what lets `Hide` find and kill this sequence, even while it still waits.
void UIDialogWindow::Show(float delay) {
    showStartSignal().Dispatch(this);
    const Sequence sequence = BeginSequence(delay)
                                  .Id(this)
                                  .AppendCallback({this, &UIDialogWindow::Activate})
                                  .Append(UITween::Fade(_overlay, _overlayAlpha, DimSeconds))
                                  .Join(Tween::Scale(_dialog->transform(), 1.0f, SpringSeconds).Ease(Ease::OutBack));
    ShowContent(sequence);
    sequence.OnComplete({this, &UIDialogWindow::CompleteShow});
}

void UIDialogWindow::Hide(float delay) {
    // A second hide sequence would send the hide signals and destroy the window again.
    if (std::exchange(_hiding, true)) {
        return;
    }
    _dialog->interactable = false; // a double tap must not buy twice
    Tween::Kill(this);             // a dialog closed while it opens shrinks from where it is
    hideStartSignal().Dispatch(this);
    // The shrink is the longest of the three joined tweens, so `Hide(1)` destroys the dialog after
    // 1.35 seconds.
    BeginSequence(delay)
        .Append(UITween::Fade(_overlay, 0, UndimSeconds))
        .Join(Tween::Scale(_dialog->transform(), 0.0f, ShrinkSeconds).Ease(Ease::InBack))
        .Join(UITween::Fade(_dialog, 0, FadeOutSeconds).Ease(Ease::InQuad))
        .OnComplete({this, &UIDialogWindow::CompleteHideAndDestroy});
}

void UIDialogWindow::PlayClickSfx() const {
    if (buttonUiClickSfxPlayer) {
        buttonUiClickSfxPlayer->Play();
    }
}

// The interval comes first, so whatever is appended later waits for it. The time-scale choice is
// read here, so a change counts from the next `Show` or `Hide`.
Sequence UIDialogWindow::BeginSequence(float delay) {
    return Sequence::Create().Link(this).Unscaled(_ignoreTimeScale).AppendInterval(delay);
}

}
