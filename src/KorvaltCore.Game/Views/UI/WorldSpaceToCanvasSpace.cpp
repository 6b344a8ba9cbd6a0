/*
 * Projects a world point into the canvas and puts the element there, once per step of the chosen
 * update method. `Reposition` does the work: it picks the followed object or the fixed point,
 * projects it, adds the offset, clamps the result to the borders and then jumps or eases towards
 * it. The camera and the canvas are looked up on first use and kept.
 */
#include "KorvaltCore.Game/Views/UI/WorldSpaceToCanvasSpace.h"

#include "Core/App.h"
#include "Core/Time.h"
#include "KorvaltCore.Plugins/Utils/CanvasUtils.h"
#include "Rendering/Screen.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(WorldSpaceToCanvasSpace);

void WorldSpaceToCanvasSpace::Describe(Fields& fields) {
    fields("_worldPosition", _worldPosition);
    fields("_followWorldObject", _followWorldObject);
    fields("offset", offset);
    fields("offsetWorld", offsetWorld);
    fields("borders", borders);
    fields("bordersOffset", bordersOffset);
    fields("applyBorderToSize", applyBorderToSize);
    fields("updateMethod", updateMethod);
    fields("smoothFollow", smoothFollow);
    fields("smoothFollowSpeed", smoothFollowSpeed);
    fields("_camera", _camera);
}

void WorldSpaceToCanvasSpace::SetWorldPosition(Vector3 position) {
    _worldPosition = position;
    Validate();
}

void WorldSpaceToCanvasSpace::SetFollowWorldObject(Transform* target) {
    _followWorldObject = target;
    Validate();
}

Camera* WorldSpaceToCanvasSpace::camera() {
    if (!_camera) {
        _camera = Camera::main();
    }
    return _camera;
}

// The cached canvas is dropped when the parent changes, so an element moved under another canvas
// looks it up again.
Canvas* WorldSpaceToCanvasSpace::canvas() {
    if (!_canvasCached) {
        _canvasCached = GetComponentInParent<Canvas>();
    }
    return _canvasCached;
}

void WorldSpaceToCanvasSpace::OnEnable() {
    // After the cameras have moved, or the element would trail the picture by a frame.
    _lateStep = App::Current().On(FramePhase::Layout).Add(this, [this] { FollowIf(UpdateMethod::LateUpdate); });
}

void WorldSpaceToCanvasSpace::FollowIf(UpdateMethod step) {
    if (updateMethod == step) {
        Reposition(Time::deltaTime());
    }
}

void WorldSpaceToCanvasSpace::Reposition(float deltaTime) {
    // Without a canvas or a camera the element stays where it is, and the next step tries again.
    if (!canvas() || !camera()) {
        return;
    }
    // `offsetWorld` is added before the projection, so its size on screen depends on the view;
    // `offset` is added after it and does not. The borders come last, so neither offset can push
    // the element across them.
    const Vector3 followed = (_followWorldObject ? _followWorldObject->position() : _worldPosition) + offsetWorld;
    const Vector3 target(KeepInsideBorders(Project(followed) + offset), 0);
    // A step of zero or less skips the easing, which is how the setters' `AtOnce` (-1) places the
    // element immediately. Otherwise a speed of 10 and a step of 0.02 seconds cover 0.2 of the
    // gap: 100 pixels shrink to 80.
    const bool eased = smoothFollow && deltaTime > 0;
    transform()->SetPosition(eased ? Math::Lerp(transform()->position(), target, smoothFollowSpeed * deltaTime)
                                   : target);
}

Vector2 WorldSpaceToCanvasSpace::Project(Vector3 point) {
    const RenderMode mode = canvas()->renderMode();
    if (mode == RenderMode::ScreenSpaceOverlay) {
        const Vector3 onScreen = camera()->WorldToScreenPoint(point);
        const bool behind = onScreen.z < 0;
        return behind ? -onScreen : onScreen;
    }
    if (mode == RenderMode::ScreenSpaceCamera && parentRT()) {
        return CanvasUtils::ConvertWorldPosToRectTransformWithScreenSpaceCamera(point, camera(), parentRT());
    }
    return {};
}

Vector2 WorldSpaceToCanvasSpace::KeepInsideBorders(Vector2 target) const {
    if (borders == Borders::None) {
        return target;
    }
    Vector2 lowest(bordersOffset);
    Vector2 highest = Screen::size() - bordersOffset;
    // The limits apply to the pivot, so each moves inwards by the part of the rectangle on its
    // side. On a screen 1000 wide, with a border offset of 20, a width of 200 and a pivot of 0.25,
    // x may run from 20 + 50 = 70 to 980 - 150 = 830.
    if (applyBorderToSize) {
        const Vector2 size = rectTransform()->size() * Vector2(transform()->lossyScale());
        lowest += size * rectTransform()->pivot();
        highest -= size * (1.0f - rectTransform()->pivot());
    }
    // If the element is too large for both limits, the later one wins: top over bottom, and right
    // over left.
    target.y = Has(Borders::Bottom) ? std::max(target.y, lowest.y) : target.y;
    target.y = Has(Borders::Top) ? std::min(target.y, highest.y) : target.y;
    target.x = Has(Borders::Left) ? std::max(target.x, lowest.x) : target.x;
    target.x = Has(Borders::Right) ? std::min(target.x, highest.x) : target.x;
    return target;
}

}
