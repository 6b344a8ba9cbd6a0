/*
 * Places cameras so that the view suits the screen's shape. UpdateOn lets a fitter act only in its
 * chosen update step. Two fitters turn a world width into a camera distance through the vertical
 * field of view, one moving its transform and the other setting a virtual camera's framing; the
 * third slides along Z by the screen ratio.
 */
#include "KorvaltCore.Game/Controllers/CameraFitters/CameraFitters.h"

#include "Rendering/Screen.h"
#include "Scene/Transform.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(CameraFitterByWorldWidth);
CONTENT_TYPE(CameraFitterZByScreenRatio);
CONTENT_TYPE(CameraFramingFitterByWorldWidth);

void CameraFitter::Describe(Fields& fields) {
    fields("_updateMethod", _updateMethod);
}

void CameraFitter::UpdateOn(UpdateMethod step) {
    if (step == _updateMethod) {
        UpdateInternal();
    }
}

void CameraFitterByWorldWidth::Describe(Fields& fields) {
    CameraFitter::Describe(fields);
    fields("cam", cam);
    fields("centerX", centerX);
    fields("width", width);
    fields("minWidth", minWidth);
    fields("multiplier", multiplier);
}

void CameraFitterByWorldWidth::UpdateInternal() {
    // Height follows from width: a width of 10 at aspect 0.5 needs a height of 20, and with a 60°
    // field of view a distance of 10 / tan 30°, about 17.3. Narrower screens thus move the camera
    // back.
    _frustumHeight = std::max(width, minWidth) * multiplier / cam->aspect();
    _distance = _frustumHeight / 2 / std::tan(cam->fieldOfView / 2 * Math::Deg2Rad);
    // Stepping back along the view direction keeps the point (centerX, 0, 0) in the middle of the
    // view, whatever the camera's rotation.
    transform()->SetPosition(Vectors::Right * centerX - transform()->forward() * _distance);
}

void CameraFramingFitterByWorldWidth::Describe(Fields& fields) {
    CameraFitter::Describe(fields);
    fields("width", width);
    fields("minDistance", minDistance);
    fields("nearestGroundZ", nearestGroundZ);
}

void CameraFramingFitterByWorldWidth::UpdateInternal() {
    auto* camera = GetComponent<VirtualCamera>();
    CameraFraming* framing = camera ? camera->framing() : nullptr;
    const Vector2 screen = Screen::size();
    if (!framing || screen.x <= 0 || screen.y <= 0) {
        return;
    }
    const float frustumHeight = width * screen.y / screen.x;
    const float distance = frustumHeight / 2 / std::tan(camera->fieldOfView / 2 * Math::Deg2Rad);
    framing->cameraDistance = std::max(distance, minDistance);

    // The ray through the bottom edge of the screen meets the ground this far ahead of the framed point's foot.
    const float pitch = std::asin(-transform()->forward().y);
    const float bottomRay = pitch + camera->fieldOfView / 2 * Math::Deg2Rad;
    // The camera must look down, and the bottom ray must stay short of vertical to meet the ground
    // ahead of the camera; otherwise focusMin keeps its value. With pitch 30°, field of view 60°,
    // distance 10 and no offset, height is 5 and bottomAhead is 5 / tan 60° - 8.66, about -5.77,
    // so the focus limit lies 5.77 beyond nearestGroundZ.
    if (std::isfinite(nearestGroundZ) && pitch > 0 && bottomRay < Math::Pi / 2) {
        const float height = framing->trackedOffset.y + framing->cameraDistance * std::sin(pitch);
        const float bottomAhead = height / std::tan(bottomRay) - framing->cameraDistance * std::cos(pitch);
        framing->focusMin.z = nearestGroundZ - bottomAhead;
    }
}

void CameraFitterZByScreenRatio::Describe(Fields& fields) {
    CameraFitter::Describe(fields);
    fields("_originalPosition", _originalPosition);
    fields("_lowerRatio", _lowerRatio);
    fields("_lowerOffsetZ", _lowerOffsetZ);
    fields("_upperRatio", _upperRatio);
    fields("_upperOffsetZ", _upperOffsetZ);
}

void CameraFitterZByScreenRatio::UpdateInternal() {
    const float ratio = Screen::size().x / Screen::size().y;
    const float offset = Math::Remap(ratio, _lowerRatio, _upperRatio, _lowerOffsetZ, _upperOffsetZ);
    // Measured from the stored original position, not the current one, so repeated updates don't
    // add up.
    transform()->SetLocalPosition(_originalPosition + Vectors::Forward * offset);
}

}
