/*
 * Animates a hand image and a touch circle through tweens that the caller can chain. `Init` hides
 * the circle, `Show` and `Hide` fade the whole group, the moves slide the element between anchored
 * positions, and `Touch` plays one press. The image fields must be set before `Init` or `Touch`
 * runs, as both use them unchecked.
 */
#include "KorvaltCore.Plugins/EventCatchers/EventCatcherRepeater.h"

#include "Core/Fields.h"
#include "KorvaltCore.Plugins/Extensions/ComponentExtensions.h"
#include "UI/UITween.h"

namespace KorvaltCore::Tools {

CONTENT_TYPE(EventCatcherRepeater);

namespace {

constexpr float FadeSeconds = 0.15f;
constexpr float PressSeconds = 0.15f;
constexpr float HoldSeconds = 0.15f;
constexpr float LiftSeconds = 0.25f;
constexpr float PressedScale = 0.9f;

}

void EventCatcherRepeater::Describe(Fields& fields) {
    fields("_defaultFromPosition", _defaultFromPosition);
    fields("_imgCircle", _imgCircle);
    fields("_imgHand", _imgHand);
}

void EventCatcherRepeater::Init(Camera* cam) {
    _camera = cam;
    // Transparent as well as inactive, so that the first fade in `Touch` starts from nothing.
    _imgCircle->color.a = 0;
    _imgCircle->sceneObject()->SetActive(false);
}

Tween EventCatcherRepeater::Show(bool animate) {
    // Activated before the fade, which would otherwise run on an inactive object.
    sceneObject()->SetActive(true);
    if (animate) {
        return UITween::Fade(group(), 1, FadeSeconds);
    }
    group()->alpha = 1;
    return {};
}

Tween EventCatcherRepeater::Hide(bool animate) {
    if (animate) {
        // The object stays active until the fade ends, or the hand would vanish at once.
        return UITween::Fade(group(), 0, FadeSeconds).OnComplete({this, [this] { sceneObject()->SetActive(false); }});
    }
    group()->alpha = 0;
    sceneObject()->SetActive(false);
    return {};
}

Tween EventCatcherRepeater::MoveTo(Vector2 from, Vector2 to, float duration) {
    RectTransform* rect = rectTransform();
    // The hand jumps to `from` during the call itself, before the tween has made any progress.
    rect->SetAnchoredPosition(from);
    // Not from wherever the hand is by then: in a sequence, an earlier move runs first.
    return Tween::Custom(rect, duration, [=]() -> Tween::Motion {
        // Unclamped, so progress outside 0 to 1 carries the hand past either end.
        return [=](float progress) { rect->SetAnchoredPosition(Math::LerpUnclamped(from, to, progress)); };
    });
}

Tween EventCatcherRepeater::MoveToDefault(float duration) {
    // The start is read at the call, not when the tween gets its turn in a sequence.
    return MoveTo(rectTransform()->anchoredPosition(), _defaultFromPosition, duration);
}

// One touch lasts 0.55 seconds: 0.15 to press, 0.15 to hold and 0.25 to lift. The joined fades run
// alongside the press and the lift, so `onTouch` comes once the hand is back at full scale, just
// before the circle is switched off.
Sequence EventCatcherRepeater::Touch(Callback<> onTouch) {
    _imgCircle->sceneObject()->SetActive(true);
    return Sequence::Create()
        .Append(Tween::Scale(_imgHand->transform(), PressedScale, PressSeconds))
        .Join(UITween::Fade(_imgCircle, 1, FadeSeconds))
        .AppendInterval(HoldSeconds)
        .Append(Tween::Scale(_imgHand->transform(), 1.0f, LiftSeconds))
        .Join(UITween::Fade(_imgCircle, 0, FadeSeconds))
        .AppendCallback(std::move(onTouch))
        .AppendCallback({this, [this] { _imgCircle->sceneObject()->SetActive(false); }});
}

CanvasGroup* EventCatcherRepeater::group() {
    if (!_groupCached) {
        _groupCached = ComponentExtensions::GetOrAddComponent<CanvasGroup>(this);
    }
    return _groupCached;
}

}
