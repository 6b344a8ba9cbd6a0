#pragma once

#include "KorvaltCore.IdleArcade/LevelItems/Animations/AnimationItem.h"
#include "Rendering/ParticleSystem.h"
#include "Rendering/ShapeRenderer.h"
#include "Scene/SceneObject.h"
#include "Scene/Transform.h"
#include "Tweening/Tween.h"
#include "Tweening/TweenId.h"

namespace KorvaltCore::IdleArcade {

/// Pulses a transform and plays an effect until it is stopped.
class PulseAndVfxAnimationItem final : public AnimationItem {
public:
    void Describe(Fields& fields) override;

private:
    TweenId defaultId() const override { return _pulseTrs; }
    void PlayInternal(Sequence sequence) override;
    void StopInternal() override;

    std::vector<Ref<SceneObject>> _hideOnPlay;
    Ref<Transform> _pulseTrs;
    Vector2 _pulseScaleFromTo{1, 1.25f};
    float _pulseDuration = 0.5f;
    Ref<ParticleSystem> _vfx;
};

/// What a pay spot plays when the money runs out.
class NoMoneyAnimationItem : public AnimationItem {};

/// Flashes a shape in an alert colour.
class FlashShapeNoMoneyAnimationItem final : public NoMoneyAnimationItem {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override { _originColor = _shapeRenderer->color(); }
    bool resetByPlay() const override { return true; }
    bool stopOnComplete() const override { return true; }
    void PlayInternal(Sequence sequence) override;
    void StopInternal() override {}

    Ref<ShapeRenderer> _shapeRenderer;
    Color _alertColor;
    float _durationPerFlash = 0.1f;
    int _loops = 3;
    Color _originColor;
};

}
