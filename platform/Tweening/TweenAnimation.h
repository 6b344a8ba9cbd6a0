#pragma once

#include "Scene/Transform.h"
#include "Tweening/Tween.h"

/// A tween of a transform that content sets up. It plays when the component starts, unless a sequence takes it first.
///
///     "TweenAnimation": { "kind": "Scale", "endValue": 1.1, "duration": 0.5, "loops": -1, "loopType": "Yoyo" }
class TweenAnimation final : public Component {
public:
    enum class Kind { Move, LocalMove, Rotate, LocalRotate, Scale, PunchScale, ShakePosition };

    void Describe(Fields& fields) override;

    /// The running tween, or a new one.
    Tween GetTween();

private:
    void Start() override;
    Tween CreateMotion(Transform* target) const;

    Kind _kind = Kind::LocalMove;
    Ref<Transform> _target; // its own transform if empty
    Vector3 _endValue;
    float _duration = 1;
    float _delay = 0;
    Ease _ease = Ease::OutQuad;
    int _loops = 1;
    LoopMode _loopType = LoopMode::Restart;
    RotateMode _rotateMode = RotateMode::Shortest;
    bool _unscaled = false;
    bool _autoPlay = true;

    Tween _tween;
};
