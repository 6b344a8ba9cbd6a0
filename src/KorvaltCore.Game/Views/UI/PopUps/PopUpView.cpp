/*
 * Builds the tween sequences by which a pooled pop-up rises, grows or shrinks. The pop-up itself
 * is the id of its running animation, so a new one can end the last by killing that id. Both rises
 * share one fade-in, fade-out and despawn, and differ only in what moves: the canvas position, or
 * the height offset of the world anchor.
 */
#include "KorvaltCore.Game/Views/UI/PopUps/PopUpView.h"

#include "UI/UITween.h"

namespace KorvaltCore::Game {

namespace {

constexpr float FadeInSeconds = 0.15f;
constexpr float RiseSeconds = 0.75f;
constexpr float FadeOutSeconds = 0.3f;

}

void PopUpView::Describe(Fields& fields) {
    fields("_enableId", _enableId);
    fields("_id", _id);
}

Sequence PopUpView::FlyUpAnimation(float endValueRelative, Sequence sequence) {
    worldSpace()->updateMethod = UpdateMethod::None; // or it would pull the label back to its last world point
    return RiseAndFade(sequence, UITween::AnchoredMoveYBy(rectTransform(), endValueRelative, RiseSeconds));
}

Sequence PopUpView::FlyUpAnimation(float endValueRelative, Vector3 worldPosition, Vector3 worldOffset,
                                   Sequence sequence) {
    worldSpace()->offsetWorld = worldOffset;
    // The canvas-only overload leaves this at None, so a reused pop-up needs its following
    // switched on again.
    worldSpace()->updateMethod = UpdateMethod::Update;
    worldSpace()->offset.y = 0; // a pooled one still has the height of its last rise
    worldSpace()->SetWorldPosition(worldPosition);
    const Callback<float> setHeight(this, [this](float height) { worldSpace()->offset.y = height; });
    return RiseAndFade(sequence, Tween::Value(0, endValueRelative, RiseSeconds, setHeight));
}

Sequence PopUpView::AppearAnimation(float duration, Ease ease, Sequence sequence) {
    return Begin(sequence)
        .AppendCallback({this, [this] { sceneObject()->SetActive(true); }})
        .Append(Tween::Scale(transform(), 1.0f, duration).Ease(ease));
}

Sequence PopUpView::DisappearAnimation(float duration, Ease ease, Sequence sequence) {
    Tween::Kill(this);
    return sequence.Append(Tween::Scale(transform(), 0.0f, duration).Ease(ease));
}

Sequence PopUpView::Begin(const Sequence& sequence) {
    // The kill comes before the id is set, or it would end the new sequence too.
    Tween::Kill(this);
    return sequence.Id(this).Link(sceneObject());
}

Sequence PopUpView::RiseAndFade(const Sequence& sequence, const Tween& rise) {
    // The rise starts with the fade-in and outlasts it, so the fade-out waits for the rise: in an
    // empty sequence, 0.75 s + 0.3 s = 1.05 s until the despawn.
    return Begin(sequence)
        .Append(UITween::Fade(group(), 1, FadeInSeconds))
        .Join(rise)
        .Append(UITween::Fade(group(), 0, FadeOutSeconds))
        .OnComplete({this, &PopUpView::Despawn});
}

}
