/*
 * Fades a canvas group in and out, with separate timing for each direction and a signal at either
 * end of both fades.
 */
#pragma once

#include "KorvaltCore.Game/Views/UI/TransitionOverlays/TransitionOverlay.h"
#include "Tweening/Tween.h"
#include "UI/CanvasGroup.h"

namespace KorvaltCore::Game {

/// A cover that fades in and out, in game time.
class SimpleBlackoutTO final : public TransitionOverlay {
public:
    void Describe(Fields& fields) override;

    TheSignal<>& showStart() override { return _showStart; }
    TheSignal<>& showComplete() override { return _showComplete; }
    TheSignal<>& hideStart() override { return _hideStart; }
    TheSignal<>& hideComplete() override { return _hideComplete; }

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void FinishHide() override;

    // With these defaults a fade ends 0.6 after it is asked for: 0.1 of delay, then 0.5 of fading.
    float showDuration = 0.5f;
    float hideDuration = 0.5f;
    float showDelay = 0.1f;
    float hideDelay = 0.1f;
    Ease showEase = Ease::OutQuad;
    Ease hideEase = Ease::OutQuad;

private:
    void OnHidden();

    Ref<CanvasGroup> _overlay;

    TheSignal<> _showStart;
    TheSignal<> _showComplete;
    TheSignal<> _hideStart;
    TheSignal<> _hideComplete;
    // The fade-out started by the latest Hide, kept so that Show and FinishHide can stop it.
    Tween _fadeOut;
};

}
