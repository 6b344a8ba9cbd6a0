/*
 * Builds one tween on a transform from fields that content sets. Describe binds the fields, Start
 * asks for the tween when auto play is on, and GetTween goes through CreateMotion only while the
 * kept handle is inactive, so repeated calls share one running tween.
 */
#include "Tweening/TweenAnimation.h"

#include "Core/Fields.h"

CONTENT_TYPE(TweenAnimation);

void TweenAnimation::Describe(Fields& fields) {
    fields("kind", _kind);
    fields("target", _target);
    fields("endValue", _endValue);
    fields("duration", _duration);
    fields("delay", _delay);
    fields("ease", _ease);
    fields("loops", _loops);
    fields("loopType", _loopType);
    fields("rotateMode", _rotateMode);
    fields("unscaled", _unscaled);
    fields("autoPlay", _autoPlay);
}

void TweenAnimation::Start() {
    if (_autoPlay) {
        GetTween();
    }
}

Tween TweenAnimation::GetTween() {
    if (!_tween.IsActive()) {
        _tween = CreateMotion(_target ? _target.get() : transform());
        // The link ends the tween with this component even when _target is another object, and the
        // id lets it be killed through the component.
        _tween.Delay(_delay).Loops(_loops, _loopType).Unscaled(_unscaled).Id(this).Link(this);
    }
    return _tween;
}

Tween TweenAnimation::CreateMotion(Transform* target) const {
    switch (_kind) {
    case Kind::Move:
        return Tween::Move(target, _endValue, _duration).Ease(_ease);
    case Kind::LocalMove:
        return Tween::LocalMove(target, _endValue, _duration).Ease(_ease);
    case Kind::Rotate:
        return Tween::Rotate(target, _endValue, _duration, _rotateMode).Ease(_ease);
    case Kind::LocalRotate:
        return Tween::LocalRotate(target, _endValue, _duration, _rotateMode).Ease(_ease);
    case Kind::Scale:
        return Tween::Scale(target, _endValue, _duration).Ease(_ease);
    // Punch and shake take no _ease, so an authored ease changes nothing for these two kinds.
    case Kind::PunchScale:
        return Tween::PunchScale(target, _endValue, _duration);
    case Kind::ShakePosition:
        return Tween::ShakePosition(target, _endValue, _duration);
    }
    return {};
}
