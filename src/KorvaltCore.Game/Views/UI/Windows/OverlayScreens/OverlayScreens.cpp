/*
 * Fades covers in and out through their canvas group and binds the fields of each variant. `Init`
 * leaves a screen transparent and inactive, `Show` activates it and fades it in, and `Hide` fades
 * it out and ends in its destruction. Both fades run on unscaled time, so a paused game does not
 * hold them up.
 */
#include "KorvaltCore.Game/Views/UI/Windows/OverlayScreens/OverlayScreens.h"

#include "UI/UITween.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(DiscTimerOverlayScreen);
CONTENT_TYPE(DiscTextTimerOverlayScreen);
CONTENT_TYPE(DiscLabelTimerOverlayScreen);
CONTENT_TYPE(InfiniteOverlayScreen);
CONTENT_TYPE(InterstitialOverlayScreen);

namespace {

constexpr float FadeInSeconds = 0.25f;
constexpr float FadeOutSeconds = 0.15f;

}

void OverlayScreen::Init() {
    group()->alpha = 0;
    sceneObject()->SetActive(false);
}

// The object is active from the call on, and the delay holds back only the fade: `Show(1)` reaches
// full opacity after 1.25 seconds.
void OverlayScreen::Show(float delay) {
    showStartSignal().Dispatch(this);
    Activate();
    UITween::Fade(group(), 1, FadeInSeconds).Delay(delay).Unscaled().OnComplete({this, &OverlayScreen::CompleteShow});
}

void OverlayScreen::Hide(float delay) {
    hideStartSignal().Dispatch(this);
    UITween::Fade(group(), 0, FadeOutSeconds)
        .Delay(delay)
        .Unscaled()
        .OnComplete({this, [this] { sceneObject()->SetActive(false); }})
        .OnComplete({this, &OverlayScreen::CompleteHideAndDestroy});
}

void DiscTimerOverlayScreen::Describe(Fields& fields) {
    ProgressOverlayScreen::Describe(fields);
    fields("_disc", _disc);
}

void DiscTextTimerOverlayScreen::Describe(Fields& fields) {
    DiscTimerOverlayScreen::Describe(fields);
    fields("_txtPercent", _txtPercent);
}

// Fills the disc through the base first, then rounds to a whole per cent: 0.426 reads "43%".
void DiscTextTimerOverlayScreen::SetProgress(float value) {
    DiscTimerOverlayScreen::SetProgress(value);
    _txtPercent->SetText(fmt::format("{0}%", Math::RoundToInt(value * 100)));
}

void DiscLabelTimerOverlayScreen::Describe(Fields& fields) {
    LabelProgressOverlayScreen::Describe(fields);
    fields("_disc", _disc);
    fields("_txtLabel", _txtLabel);
}

void InfiniteOverlayScreen::Describe(Fields& fields) {
    OverlayScreen::Describe(fields);
    fields("_txtLabel", _txtLabel);
}

void InterstitialOverlayScreen::Describe(Fields& fields) {
    OverlayScreen::Describe(fields);
    fields("_content", _content);
}

}
