#pragma once

#include "Rendering/Camera.h"
#include "Tweening/Tween.h"
#include "UI/CanvasGroup.h"
#include "UI/Image.h"

namespace KorvaltCore::Tools {

/// A hand on the screen that acts out touches, for tutorials.
class EventCatcherRepeater final : public UIComponent {
public:
    void Describe(Fields& fields) override;

    void Init(Camera* cam);
    /// The tween is empty unless it animates.
    Tween Show(bool animate);
    Tween Hide(bool animate);

    /// Between anchored positions.
    Tween MoveTo(Vector2 from, Vector2 to, float duration);
    Tween MoveToFromDefault(Vector2 to, float duration) { return MoveTo(_defaultFromPosition, to, duration); }
    Tween MoveToDefault(float duration);
    Sequence Touch(Callback<> onTouch);

private:
    CanvasGroup* group();

    Vector2 _defaultFromPosition;
    Ref<Image> _imgCircle;
    Ref<Image> _imgHand;

    Ref<Camera> _camera;
    Ref<CanvasGroup> _groupCached;
};

}
