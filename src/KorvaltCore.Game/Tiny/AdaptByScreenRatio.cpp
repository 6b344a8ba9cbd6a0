/*
 * Derives one number from the screen's shape and hands it to the virtual `SetValue`, which the
 * subclasses write to a canvas scaler or a camera framing. `Describe` requires ratios that keep
 * the divisions in `ValidateInternal` defined.
 */
#include "KorvaltCore.Game/Tiny/AdaptByScreenRatio.h"

#include "Rendering/Screen.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(CanvasScalerAdaptByScreenRatio);
CONTENT_TYPE(CameraFramingDistanceAdaptByScreenRatio);

void TinyAdaptByScreenRatio::Describe(Fields& fields) {
    TinyBehaviourUpdate::Describe(fields);
    fields("_lowerRatio", _lowerRatio);
    fields.Require(_lowerRatio.y != 0, "_lowerRatio needs a height");
    fields("_upperRatio", _upperRatio);
    fields.Require(_upperRatio.y != 0, "_upperRatio needs a height");
    // Cross-multiplying compares proportions and not pairs: 2:3 and 4:6 both give 12, and would
    // leave `upper - lower` at zero.
    fields.Require(_lowerRatio.x * _upperRatio.y != _upperRatio.x * _lowerRatio.y,
                   "_lowerRatio and _upperRatio must differ");
    fields("_lowerRemap", _lowerRemap);
    fields("_upperRemap", _upperRemap);
}

float TinyAdaptByScreenRatio::GetScreenWidth() const {
    return static_cast<float>(Screen::width());
}

float TinyAdaptByScreenRatio::GetScreenHeight() const {
    return static_cast<float>(Screen::height());
}

void TinyAdaptByScreenRatio::ValidateInternal(bool) {
    const float ratio = GetScreenWidth() / GetScreenHeight();
    const float lower = _lowerRatio.x / _lowerRatio.y;
    const float upper = _upperRatio.x / _upperRatio.y;
    // With the default fields, a 1000 by 1200 screen has ratio 0.833, so `t` is 0.5 and the value
    // 0.5; a 1080 by 1920 screen falls below the lower ratio, clamps to 0 and gives 0.25.
    const float t = std::clamp((ratio - lower) / (upper - lower), 0.0f, 1.0f);
    SetValue(_lowerRemap + (_upperRemap - _lowerRemap) * t);
}

void CanvasScalerAdaptByScreenRatio::SetValue(float value) {
    CanvasScaler* scaler = _canvasScaler.value();
    if (scaler->uiScaleMode() != ScaleMode::ScaleWithScreenSize) {
        Log::Warning("UI Scale Mode is not set as ScaleWithScreenSize. Can't adjust matchWidthOrHeight.");
        return;
    }
    scaler->SetMatchWidthOrHeight(value);
}

void CameraFramingDistanceAdaptByScreenRatio::SetValue(float value) {
    _framing.value()->cameraDistance = value;
}

}
