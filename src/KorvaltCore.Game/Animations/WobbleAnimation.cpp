/*
 * Runs two separate tweens, a fade held in `_fade` and an endless pulse found again by the id
 * `this`, with `playing` deciding whether `Play` and `Stop` have work to do.
 */
#include "KorvaltCore.Game/Animations/WobbleAnimation.h"

#include "KorvaltCore.Plugins/Extensions/ComponentExtensions.h"
#include "UI/UITween.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(WobbleAnimation);

namespace {

constexpr float SmallestScale = 0.9f;

}

void WobbleAnimation::Describe(Fields& fields) {
    fields("transformToWobble", transformToWobble);
    fields("playAtStart", playAtStart);
    fields("duration", duration);
    fields.Offer("Play", [this] { Play(); });
    fields.Offer("Stop", [this] { Stop(); });
}

void WobbleAnimation::Play() {
    if (std::exchange(playing, true)) {
        return;
    }
    Prepare();
    sceneObject()->SetActive(true);
    FadeTo(1);
    // The pulse swings between this scale and 0.9, so one that was stopped halfway is put back to
    // 1 first.
    transformToWobble->SetLocalScale(1);
    Tween::Scale(transformToWobble, SmallestScale, duration).Loops(Tween::Forever, LoopMode::Yoyo).Unscaled().Id(this);
}

void WobbleAnimation::Stop() {
    if (!std::exchange(playing, false)) {
        return;
    }
    Prepare();
    Tween::Kill(this);
    FadeTo(0).OnComplete({this, [this] { sceneObject()->SetActive(false); }});
}

void WobbleAnimation::Start() {
    Prepare();
    if (playAtStart) {
        Play();
    }
}

void WobbleAnimation::Prepare() {
    // `_group` doubles as the done mark, so a later call from `Play` or `Stop` does not reset
    // alpha to 0 in the middle of a fade.
    if (_group) {
        return;
    }
    if (!transformToWobble) {
        transformToWobble = transform();
    }
    _group = ComponentExtensions::GetOrAddComponent<CanvasGroup>(this);
    _group->alpha = 0;
}

Tween WobbleAnimation::FadeTo(float alpha) {
    _fade.Kill(); // or a fade-out that is still running would switch off an element that plays again
    return _fade = UITween::Fade(_group, alpha, duration).Unscaled();
}

}
