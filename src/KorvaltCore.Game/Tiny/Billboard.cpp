/*
 * Copies a camera's orientation onto its object at each update, and leaves the object's rotation
 * alone while there is no camera.
 */
#include "KorvaltCore.Game/Tiny/Billboard.h"

#include "Core/Fields.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(Billboard);

void Billboard::Describe(Fields& fields) {
    TinyBehaviourUpdate::Describe(fields);
    fields("_direction", _direction);
    fields("_injectCamera", _injectCamera);
    fields("_camera", _camera);
}

void Billboard::UpdateSelf(float) {
    if (const Camera* camera = _injectCamera ? mainCamera : _camera) {
        const Quaternion view = camera->transform()->rotation();
        // Both vectors are turned by the camera's rotation, so the camera's position plays no
        // part.
        transform()->SetRotation(Math::LookRotation(view * _direction, view * Vectors::Up));
    }
}

}
