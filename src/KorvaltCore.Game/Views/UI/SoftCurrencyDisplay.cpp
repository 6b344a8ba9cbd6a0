/*
 * Shows an amount of money and makes the counter swell when it changes. The bumps only add to one
 * shared scale, which Update shrinks, limits and applies every frame, so bumps that overlap add up
 * instead of competing as separate tweens.
 */
#include "KorvaltCore.Game/Views/UI/SoftCurrencyDisplay.h"

#include "Core/Time.h"
#include "KorvaltCore.Game/Presenters/SoftCurrencyPresenter.h"
#include "KorvaltCore.Plugins/Extensions/ComponentExtensions.h"
#include "KorvaltCore.Plugins/Text/TextFormatter.h"
#include "UI/CanvasGroup.h"
#include "UI/UITween.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(SoftCurrencyDisplay);

namespace {

constexpr int Decimals = 2;
constexpr int FirstSuffixWithDecimals = 1;

constexpr float ChangeBump = 0.1f;
constexpr float PulseBump = 0.05f;
constexpr float SecondsBetweenBumps = 0.1f;
constexpr float MaxScale = 1.25f;
constexpr float ShrinkPerSecond = 0.5f;
constexpr float HideSeconds = 0.1f;

}

void SoftCurrencyDisplay::Describe(Fields& fields) {
    CoreView::Describe(fields);
    fields("_type", _type);
    fields("_imgIcon", _imgIcon);
    fields("_txtAmount", _txtAmount);
}

void SoftCurrencyDisplay::Inject(Injector& inject) {
    CoreView::Inject(inject);
    inject.Optional(presenter);
}

void SoftCurrencyDisplay::Construct() {
    if (presenter) {
        presenter->AddDisplay(this);
    } else {
        sceneObject()->SetActive(false); // the game has no money
    }
}

void SoftCurrencyDisplay::SetAmount(double value) {
    _currAmount = value;
    _txtAmount->SetText(TextFormatter::ToIdleFormat(value, Decimals, FirstSuffixWithDecimals));
}

void SoftCurrencyDisplay::SetAmount(double value, bool animate) {
    // The amount is empty at first and equals no number, so even a first 0 replaces the authored
    // text.
    if (value == _currAmount) {
        return;
    }
    SetAmount(value);
    // Limits the bumps, not the text: an amount that changes every frame would otherwise hold the
    // counter at its largest size.
    if (animate && Time::unscaledTime() - _lastTimeScaleAdd > SecondsBetweenBumps) {
        _scale += ChangeBump;
        _lastTimeScaleAdd = Time::unscaledTime();
    }
}

void SoftCurrencyDisplay::PulseAnimation() {
    _scale += PulseBump;
}

void SoftCurrencyDisplay::Hide() {
    // The group is added if the object has none, so the prefab need not carry one.
    UITween::Fade(ComponentExtensions::GetOrAddComponent<CanvasGroup>(this), 0, HideSeconds)
        .OnComplete({this, [this] { sceneObject()->SetActive(false); }});
}

void SoftCurrencyDisplay::Update() {
    // One change bump, 1 to 1.1, settles in 0.2 s; the largest size, 1.25, takes 0.5 s.
    _scale = Math::Clamp(_scale - ShrinkPerSecond * Time::unscaledDeltaTime(), 1, MaxScale);
    transform()->SetLocalScale(_scale);
}

}
