/*
 * Fades the overlay's alpha between 0 and 1 and announces the start and end of each fade by
 * signal. Show marks the cover active at once, while Hide clears the mark only through OnHidden,
 * reached by the fade's end or by FinishHide.
 */
#include "KorvaltCore.Game/Views/UI/TransitionOverlays/SimpleBlackoutTO.h"

#include "UI/UITween.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(SimpleBlackoutTO);

void SimpleBlackoutTO::Describe(Fields& fields) {
    fields("_overlay", _overlay);
    fields("showDuration", showDuration);
    fields("hideDuration", hideDuration);
    fields("showDelay", showDelay);
    fields("hideDelay", hideDelay);
    fields("showEase", showEase);
    fields("hideEase", hideEase);
}

void SimpleBlackoutTO::Initialize() {
    _overlay->sceneObject()->SetActive(true);
    _overlay->alpha = 1;
    _overlay->blocksRaycasts = true;
}

void SimpleBlackoutTO::Show() {
    _fadeOut.Kill(); // its end would take the cover away in the middle of the load
    active = true;
    _overlay->sceneObject()->SetActive(true);
    _showStart.Dispatch();
    UITween::Fade(_overlay, 1, showDuration)
        .Delay(showDelay)
        .Ease(showEase)
        .OnComplete({&_showComplete, &TheSignal<>::Dispatch});
}

void SimpleBlackoutTO::Hide() {
    _hideStart.Dispatch();
    _fadeOut = UITween::Fade(_overlay, 0, hideDuration)
                   .Delay(hideDelay)
                   .Ease(hideEase)
                   .OnComplete({this, &SimpleBlackoutTO::OnHidden});
}

void SimpleBlackoutTO::FinishHide() {
    // Without a live fade-out there is nothing to end, so hideComplete is not sent a second time.
    if (_fadeOut.IsActive()) {
        _fadeOut.Kill();
        _overlay->alpha = 0;
        OnHidden();
    }
}

void SimpleBlackoutTO::OnHidden() {
    // The state is settled before the signal, so a listener to hideComplete finds the cover
    // already inactive.
    active = false;
    _overlay->sceneObject()->SetActive(false);
    _hideComplete.Dispatch();
}

}
