/*
 * Drags and zooms the camera while exactly two touches are down. When either touch begins, the
 * world point under their midpoint is stored, and later frames move the camera so that this point
 * stays under the fingers. The change in finger distance then alters the orthographic size or the
 * field of view, within limits read from the camera at the start.
 */
#include "KorvaltCore.Plugins/CameraUtils/PanAndZoom.h"

#include "Core/Fields.h"
#include "Input/Input.h"
#include "Rendering/Screen.h"

namespace KorvaltCore::Tools {

CONTENT_TYPE(PanAndZoom);

void PanAndZoom::Describe(Fields& fields) {
    fields("perspectiveZoomSpeed", perspectiveZoomSpeed);
    fields("orthoZoomSpeed", orthoZoomSpeed);
}

void PanAndZoom::Start() {
    _camera = GetComponent<Camera>();
    maximumOrthoSize = _camera->orthographicSize;
    maximumFOVSize = _camera->fieldOfView;
    Log::Info("Max ortho size: {0}, max field of view: {1}", maximumOrthoSize, maximumFOVSize);
}

void PanAndZoom::Update() {
    constexpr float SmallestSize = 0.1f;
    constexpr float WidestView = 179.9f;
    const auto touches = Input::Get().touches();
    if (touches.size() != 2 || !_camera) {
        return;
    }
    const PointerEvent& first = *touches[0];
    const PointerEvent& second = *touches[1];
    // At size 5 and a height of 1000 pixels this is 5 / 500 = 0.01. It is taken before the zoom
    // below, so a new size affects panning from the next frame on.
    const float k = _camera->orthographicSize / (float(Screen::height()) / 2);     // world units per pixel
    const Vector2 screenCentre(Vector2Int(Screen::width(), Screen::height()) / 2); // in whole pixels
    const Vector2 midpoint = (first.position + second.position) / 2.0f;
    if (first.phase == TouchPhase::Began || second.phase == TouchPhase::Began) {
        initialMidpoint = midpoint - screenCentre;
        initialSceenMidPoint = Vector2(transform()->position()) + k * initialMidpoint;
    }
    const Vector2 m = midpoint - screenCentre;
    // With k at 0.01, a camera at x = 2 and a midpoint 100 pixels right of the centre, the stored
    // x is 3. Sliding the fingers to 50 pixels puts the camera at 3 - 0.5 = 2.5.
    transform()->SetPosition({initialSceenMidPoint.x - k * m.x, initialSceenMidPoint.y - k * m.y, 0});

    const float previousDistance = glm::distance(first.position - first.delta, second.position - second.delta);
    // Positive when the fingers close in, which zooms out: from 200 to 190 pixels apart gives 10,
    // and a speed of 0.25 adds 2.5.
    const float d = previousDistance - glm::distance(first.position, second.position);
    if (_camera->orthographic) {
        // A step that would pass the maximum is dropped whole, so the size can stop a little short
        // of it.
        if (_camera->orthographicSize + d * orthoZoomSpeed <= maximumOrthoSize) {
            _camera->orthographicSize += d * orthoZoomSpeed;
        }
        _camera->orthographicSize = std::max(_camera->orthographicSize, SmallestSize);
    } else {
        if (_camera->fieldOfView + d * perspectiveZoomSpeed <= maximumFOVSize) {
            _camera->fieldOfView += d * perspectiveZoomSpeed;
        }
        _camera->fieldOfView = Math::Clamp(_camera->fieldOfView, SmallestSize, WidestView);
    }
}

}
