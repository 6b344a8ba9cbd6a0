/*
 * Storages play these steps around a take-out, and each step calls back when the next may go on.
 * The box variant answers at once and pulses alongside, while the lid variants tie the callback to
 * a turn of the lid. Lid tweens carry the animation itself as their id, so a new step can stop the
 * previous one.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductGetOutAnimations.h"

#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductView.h"
#include "KorvaltCore.Plugins/Animations/PulseAnimations.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(BouncyBoxGetOutAnimation);
CONTENT_TYPE(BoxWithLidContinuedProductGetOutAnimation);
CONTENT_TYPE(BoxWithLidRepeatableProductGetOutAnimation);

namespace {

constexpr float BounceScale = 1.1f;
constexpr float BounceSeconds = 0.15f;
constexpr float LidSeconds = 0.125f;

}

void BouncyBoxGetOutAnimation::Describe(Fields& fields) {
    ProductGetOutAnimation::Describe(fields);
    fields("_box", _box);
}

void BoxWithLidGetOutAnimation::Describe(Fields& fields) {
    ProductGetOutAnimation::Describe(fields);
    fields("_lead", _lead);
    fields("_closedAngles", _closedAngles);
    fields("_openAngles", _openAngles);
}

void BouncyBoxGetOutAnimation::Play(ProductView*, const Callback<>& onComplete) {
    Tween::Kill(_box);
    PulseAnimations::PulseScaleDefault(_box, 1, BounceScale, BounceSeconds);
    // The product is handed over without waiting, so the 0.15 s pulse never slows the take-out.
    onComplete();
}

Tween BoxWithLidGetOutAnimation::TurnLid(bool open) {
    return Tween::LocalRotate(_lead, open ? _openAngles : _closedAngles, LidSeconds);
}

void BoxWithLidContinuedProductGetOutAnimation::Prepare(const Callback<>& onComplete) {
    Tween::Kill(this);
    TurnLid(true).Id(this).OnComplete(onComplete);
}

void BoxWithLidContinuedProductGetOutAnimation::Finish(const Callback<>& onComplete) {
    Tween::Kill(this);
    TurnLid(false).Id(this).OnComplete(onComplete);
}

void BoxWithLidRepeatableProductGetOutAnimation::Play(ProductView*, const Callback<>& onComplete) {
    Tween::Kill(this);
    HandOver(); // a product whose animation was just cut short has left the storage already
    _waitingForLid = onComplete;
    Sequence::Create()
        .Link(this)
        .Id(this)
        .Append(TurnLid(true))
        .AppendCallback({this, &BoxWithLidRepeatableProductGetOutAnimation::HandOver})
        .Append(TurnLid(false));
}

void BoxWithLidRepeatableProductGetOutAnimation::HandOver() {
    // The field is emptied before the call, so each callback runs once, and one that starts
    // another `Play` doesn't lose its newly stored callback. With nothing waiting, the empty
    // callback does nothing.
    std::exchange(_waitingForLid, {})();
}

}
