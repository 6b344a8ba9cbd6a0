/*
 * Two on-screen joysticks that place the `_pointer` handle at the given direction times the radius
 * from the joystick settings. One is moved to a position and is active only while in use; the
 * other stays put, tests positions against `_bounds` and eases its handle back to the centre on
 * release.
 */
#include "KorvaltCore.Game/Views/UI/Controls/JoystickViews.h"

#include "KorvaltCore.Game/Settings/JoystickSettings.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(JoystickView);
CONTENT_TYPE(FixedJoystickView);

namespace {

constexpr float RecentreSeconds = 0.3f;

}

void JoystickView::Describe(Fields& fields) {
    CoreUIView::Describe(fields);
    fields("_pointer", _pointer);
}

void JoystickView::UpdateJoystickPosition(Vector2 position) {
    transform()->SetPosition(Vector3(position, 0));
}

void JoystickView::UpdateJoystickDirection(Vector2 direction) {
    _pointer->SetAnchoredPosition(direction * JoystickSettings::def()->radius);
}

void FixedJoystickView::Describe(Fields& fields) {
    CoreUIView::Describe(fields);
    fields("_pointer", _pointer);
    fields("_bounds", _bounds);
    fields("_id", _id);
}

void FixedJoystickView::JoystickStopUsing() {
    Tween::Kill(_pointer);
    Tween::To(_pointer, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, Vector2(),
              RecentreSeconds);
}

bool FixedJoystickView::IsPointerInside(Vector2 position) const {
    // No local point counts as outside. Clamping leaves a point unchanged only if it already lies
    // in the rectangle, edges included.
    const auto point = _bounds->ScreenToLocalPoint(position);
    const Rect area = _bounds->rect();
    return point && *point == glm::clamp(*point, area.min(), area.max());
}

void FixedJoystickView::UpdateJoystickDirection(Vector2 direction) {
    // A recentring tween left from the last release would otherwise go on pulling the handle away
    // from the new direction.
    Tween::Kill(_pointer);
    _pointer->SetAnchoredPosition(direction * JoystickSettings::def()->radius);
}

}
