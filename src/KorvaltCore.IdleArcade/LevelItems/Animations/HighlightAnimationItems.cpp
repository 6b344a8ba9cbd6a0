/*
 * Supplies the play and stop steps for two `AnimationItem` types that end in different ways. The
 * pulse runs without end, so someone has to call `Stop`, which settles the scale before hiding the
 * object. The flash is finite and sits inside the sequence, so its completion triggers `Stop` in
 * the base class.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Animations/HighlightAnimationItems.h"

#include "KorvaltCore.Plugins/Animations/PulseAnimations.h"
#include "Tweening/Ease.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(PulseAndVfxAnimationItem);
CONTENT_TYPE(FlashShapeNoMoneyAnimationItem);

namespace {

constexpr float SettleSeconds = 0.25f;

}

void PulseAndVfxAnimationItem::Describe(Fields& fields) {
    AnimationItem::Describe(fields);
    fields("_hideOnPlay", _hideOnPlay);
    fields("_pulseTrs", _pulseTrs);
    fields("_pulseScaleFromTo", _pulseScaleFromTo);
    fields("_pulseDuration", _pulseDuration);
    fields("_vfx", _vfx);
}

void FlashShapeNoMoneyAnimationItem::Describe(Fields& fields) {
    NoMoneyAnimationItem::Describe(fields);
    fields("_shapeRenderer", _shapeRenderer);
    fields("_alertColor", _alertColor);
    fields("_durationPerFlash", _durationPerFlash);
    fields("_loops", _loops);
}

void PulseAndVfxAnimationItem::PlayInternal(Sequence sequence) {
    for (const auto& object : _hideOnPlay) {
        object->SetActive(false);
    }
    // The endless pulse is started from a callback instead of being appended: a sequence
    // containing it would never complete, and the caller's completion callback would never run. It
    // also waits for whatever the caller put in the sequence earlier.
    sequence.AppendCallback({this, [this] {
                                 PulseAnimations::PulseScaleDefault(_pulseTrs, _pulseScaleFromTo.x, _pulseScaleFromTo.y,
                                                                    _pulseDuration)
                                     .Loops(Tween::Forever);
                                 // The effect is optional; without one, only the pulse plays.
                                 if (_vfx) {
                                     _vfx->sceneObject()->SetActive(true);
                                     _vfx->Play();
                                 }
                             }});
}

void PulseAndVfxAnimationItem::StopInternal() {
    if (_vfx) {
        _vfx->Stop();
    }
    // The pulse may be stopped at any scale, so it eases back to 1 over `SettleSeconds`. Only then
    // is this object hidden and the `_hideOnPlay` objects shown again, which keeps the two from
    // overlapping. `isPlaying()` is already false during that time.
    Tween::Scale(_pulseTrs, 1.0f, SettleSeconds).OnComplete({this, [this] {
                                                                 StopComplete();
                                                                 for (const auto& object : _hideOnPlay) {
                                                                     object->SetActive(true);
                                                                 }
                                                             }});
}

void FlashShapeNoMoneyAnimationItem::PlayInternal(Sequence sequence) {
    // A replay can interrupt a flash halfway, so each one starts again from the colour stored in
    // `Start`.
    _shapeRenderer->SetColor(_originColor);
    const auto blend = [this](float alert) { _shapeRenderer->SetColor(Math::Lerp(_originColor, _alertColor, alert)); };
    // One flash is two legs, to the alert colour and back, hence half the duration and twice the
    // loops. With the defaults, 0.1 s and 3 flashes give 6 legs of 0.05 s, 0.3 s in all. The even
    // number of legs makes it end on the original colour.
    sequence.Append(
        Tween::Value(0, 1, _durationPerFlash / 2, {this, blend}).Ease(Ease::Linear).Loops(_loops * 2, LoopMode::Yoyo));
}

}
