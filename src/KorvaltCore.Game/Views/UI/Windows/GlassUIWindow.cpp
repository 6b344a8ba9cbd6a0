/*
 * Runs a window's show and hide as tween sequences under one id, with `_shown` deciding whether a
 * call has any effect. A show signals its start, waits, activates the window, fades it in, plays
 * the sound and lets the subclass add its content before it completes. A hide stops what is
 * running, fades out and destroys the window.
 */
#include "KorvaltCore.Game/Views/UI/Windows/GlassUIWindow.h"

#include "UI/UITween.h"

namespace KorvaltCore::Game {

namespace {

constexpr float FadeSeconds = 0.5f;

}

void GlassUIWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("_group", _group);
    fields("_consistentScaleAppearanceAnimation", _consistentScaleAppearanceAnimation);
    fields("_doReverseAtHide", _doReverseAtHide);
}

void GlassUIWindow::Init() {
    _group->alpha = 0;
    if (_consistentScaleAppearanceAnimation) {
        _consistentScaleAppearanceAnimation->StartValues();
    }
}

void GlassUIWindow::Show(float delay) {
    // The exchange sets the flag and returns the old value, so a repeated call leaves before it
    // signals or starts a second sequence.
    if (std::exchange(_shown, true)) {
        return;
    }
    showStartSignal().Dispatch(this);
    _showing = BeginSequence(delay)
                   .Append(UITween::Fade(_group, 1, FadeSeconds))
                   .AppendCallback({this, &GlassUIWindow::PlayShowSFX});
    if (_consistentScaleAppearanceAnimation) {
        _consistentScaleAppearanceAnimation->Do(_showing, false);
    }
    // This callback runs after Show has returned, so the sequence is kept in a member to be handed
    // on to the subclass.
    _showing.AppendCallback({this, [this] { ShowContent(_showing); }})
        .AppendCallback({this, &GlassUIWindow::CompleteShow});
}

void GlassUIWindow::Hide(float delay) {
    if (!std::exchange(_shown, false)) {
        return;
    }
    Tween::Kill(this); // a screen hidden while it fades in fades out from where it is
    hideStartSignal().Dispatch(this);
    const Sequence sequence = BeginSequence(delay);
    if (_consistentScaleAppearanceAnimation && _doReverseAtHide) {
        _consistentScaleAppearanceAnimation->Do(sequence, true);
    }
    sequence.Append(UITween::Fade(_group, 0, FadeSeconds)).OnComplete({this, &GlassUIWindow::CompleteHideAndDestroy});
}

Sequence GlassUIWindow::BeginSequence(float delay) {
    // The id is what lets Hide kill a running show. Activation comes after the delay, so a window
    // made inactive stays so until its wait is over.
    return Sequence::Create().Id(this).Link(this).AppendInterval(delay).AppendCallback(
        {this, &GlassUIWindow::Activate});
}

}
