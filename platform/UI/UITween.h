#pragma once

#include "Tweening/Tween.h"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// Tweens of interface components; the component is the tween's target. Scale and turn an element through its
/// transform, with `Tween` itself.
///
///     UITween::Fade(_group, 0, 0.3f).Id(this);
///     UITween::AnchoredMoveY(_content, 0, 0.4f).Ease(Ease::OutBack);
namespace UITween {

Tween Fade(CanvasGroup* group, float alpha, float seconds);
Tween Fade(Graphic* graphic, float alpha, float seconds);
Tween Tint(Graphic* graphic, Color color, float seconds);
Tween FillAmount(Image* image, float amount, float seconds);

Tween AnchoredMoveY(RectTransform* rect, float to, float seconds);
/// From wherever it is when the tween starts.
Tween AnchoredMoveYBy(RectTransform* rect, float distance, float seconds);

}
