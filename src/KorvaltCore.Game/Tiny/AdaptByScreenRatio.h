#pragma once

#include "Cameras/VirtualCamera.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.Game/Tiny/TinyBehaviour.h"
#include "UI/Canvas.h"

namespace KorvaltCore::Game {

/// Turns the screen's width-to-height ratio into one setting of another component, so that it suits every phone and
/// tablet: ratios from `_lowerRatio` to `_upperRatio` map onto `_lowerRemap` to `_upperRemap`, clamped at both ends.
class TinyAdaptByScreenRatio : public TinyBehaviourUpdate {
public:
    void Describe(Fields& fields) override;

protected:
    virtual float GetScreenWidth() const;
    virtual float GetScreenHeight() const;
    virtual void SetValue(float value) = 0;

    void ValidateInternal(bool animate) override;
    void UpdateSelf(float) override { Validate(); }

private:
    /// Width and height, such as 2:3.
    Vector2 _lowerRatio{2, 3};
    Vector2 _upperRatio{1, 1};
    float _lowerRemap = 0.25f;
    float _upperRemap = 0.75f;
};

/// Sets the canvas scaler's width-or-height match on its object; at start, and then as its update method says.
class CanvasScalerAdaptByScreenRatio final : public TinyAdaptByScreenRatio {
protected:
    void SetValue(float value) override;

private:
    void Start() override { Validate(); }

    CachedComponent<CanvasScaler> _canvasScaler{this};
};

/// Sets the framing distance of the virtual camera on its object.
class CameraFramingDistanceAdaptByScreenRatio final : public TinyAdaptByScreenRatio {
protected:
    void SetValue(float value) override;

private:
    CachedComponent<CameraFraming> _framing{this};
};

}
