/*
 * A gauge whose fill follows an amount and whose look follows a state: hidden, gaining, or in
 * fever with text, vignette and a throbbing circle. The tint and the throb carry the view's id, so
 * a state change ends both; the fill tween does not, and outlasts a switch between gaining and
 * fever.
 */
#include "KorvaltCore.Game/Views/UI/FeverView.h"

#include "UI/UITween.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(FeverView);

namespace {

constexpr float FillSeconds = 0.1f;
constexpr float TintSeconds = 0.2f;
constexpr float ThrobScale = 1.2f;
constexpr float ThrobSeconds = 0.35f;

}

void FeverView::Describe(Fields& fields) {
    CoreView::Describe(fields);
    fields("_circle", _circle);
    fields("_progress", _progress);
    fields("_txtFever", _txtFever);
    fields("_vignette", _vignette);
    fields("_gainColor", _gainColor);
    fields("_feverColor", _feverColor);
}

void FeverView::SetAmount(float value, float min, float max) {
    // A value of 30 between 20 and 60 makes the fill head for 0.25.
    UITween::FillAmount(_progress, Math::Remap(value, min, max, 0, 1), FillSeconds).Link(sceneObject());
}

void FeverView::SetState(FeverState value) {
    // Comes before the scale reset, which a live throb would overwrite.
    Tween::Kill(this);
    _circle->SetLocalScale(1); // or each fever would throb from where the last one stopped
    sceneObject()->SetActive(value != FeverState::Stop);
    if (value == FeverState::Stop) {
        return;
    }
    const bool fever = value == FeverState::Fever;
    _txtFever->sceneObject()->SetActive(fever);
    _vignette->sceneObject()->SetActive(fever);
    UITween::Tint(_progress, fever ? _feverColor : _gainColor, TintSeconds).Id(this);
    if (fever) {
        Tween::Scale(_circle, ThrobScale, ThrobSeconds)
            .Ease(Ease::Linear)
            .Loops(Tween::Forever, LoopMode::Yoyo)
            .Id(this)
            .Link(sceneObject());
    }
}

}
