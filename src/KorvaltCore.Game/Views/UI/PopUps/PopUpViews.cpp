/*
 * Adds content and motion to the basic pop-up: a text, a picture, money flying to the balance
 * display, and letters that fade in a loop. The two animated kinds start through the base class's
 * Begin, so they too replace whatever animation the pop-up was running.
 */
#include "KorvaltCore.Game/Views/UI/PopUps/PopUpViews.h"

#include "KorvaltCore.Game/Views/UI/SoftCurrencyDisplay.h"
#include "UI/UITween.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(TextPopUpView);
CONTENT_TYPE(ImagePopUpView);
CONTENT_TYPE(SoftCurrencyPopUpView);
CONTENT_TYPE(ZzzPopUpView);

namespace {

constexpr float FlightSeconds = 0.5f;

constexpr float FirstLetterAt = 0.25f;
constexpr float LetterInterval = 0.4f;
constexpr float LetterFadeInSeconds = 0.5f;
constexpr float LetterFadeOutSeconds = 0.3f;

}

void TextPopUpView::Describe(Fields& fields) {
    PopUpView::Describe(fields);
    fields("_text", _text);
}

void ImagePopUpView::Describe(Fields& fields) {
    PopUpView::Describe(fields);
    fields("_image", _image);
}

Sequence SoftCurrencyPopUpView::Fly(SoftCurrencyDisplay* display, Vector3 worldPos, Sequence sequence) {
    const Ref target = display;
    // Placed first, because the flight starts from wherever the transform stands.
    worldSpace()->SetWorldPosition(worldPos);
    return Begin(sequence)
        .Append(Tween::Move(transform(), target->GetIconPosition(), FlightSeconds).Ease(Ease::InQuad))
        .OnComplete({target, &SoftCurrencyDisplay::PulseAnimation})
        .OnComplete({this, &PopUpView::Despawn});
}

void ZzzPopUpView::Describe(Fields& fields) {
    PopUpView::Describe(fields);
    fields("_zzzs", _zzzs);
}

void ZzzPopUpView::Play() {
    HideLetters();
    const Sequence sequence = Begin(Sequence::Create()).Loops(Tween::Forever);
    // Leaves the last letter 0.15 s at full strength, however many there are. With three, the
    // fade-ins start at 0.25, 0.65 and 1.05 s, the last ends at 1.55 s, all fade out from 1.7 s,
    // and the loop restarts at 2 s.
    const float fadeOutAt = LetterFadeInSeconds + LetterInterval * static_cast<float>(_zzzs.size());
    float fadeInAt = FirstLetterAt;
    for (Graphic* letter : _zzzs) {
        sequence.Insert(fadeInAt, UITween::Fade(letter, 1, LetterFadeInSeconds));
        sequence.Insert(fadeOutAt, UITween::Fade(letter, 0, LetterFadeOutSeconds));
        fadeInAt += LetterInterval;
    }
}

void ZzzPopUpView::HideLetters() {
    for (const Ref<Graphic>& letter : _zzzs) {
        letter->color.a = 0;
    }
}

}
