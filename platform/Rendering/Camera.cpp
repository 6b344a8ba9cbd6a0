/*
 * Converts points between the world and the view, and builds the matrices that drawing needs.
 * HalfExtentsAt gives the view's size for the point conversions and the orthographic matrix, so
 * both directions agree. Enabled cameras sit in a list that Graphics holds in order of enabling,
 * and main() reads that list from its end.
 */
#include "Rendering/Camera.h"

#include "Rendering/Graphics.h"
#include "Rendering/Screen.h"
#include "Scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

CONTENT_TYPE(Camera);

namespace {

/// Keeps a point in the camera's own plane from dividing by zero.
constexpr float LeastDepth = 1e-6f;

}

Camera* Camera::main() {
    const std::vector<Camera*>& cameras = App::Get<Graphics>()._cameras;
    const auto last =
        std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) { return !camera->targetTexture; });
    return last == cameras.rend() ? nullptr : *last;
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("orthographic", orthographic);
    fields("orthographicSize", orthographicSize);
    fields("nearClip", nearClip);
    fields("farClip", farClip);
    fields("cullingMask", cullingMask);
    fields("backgroundColor", backgroundColor);
    fields("targetTexture", targetTexture);
    fields.Require(fieldOfView > 0 && fieldOfView < 180, "fieldOfView must be between 0 and 180");
    fields.Require(nearClip > 0 && farClip > nearClip, "nearClip must be between 0 and farClip");
}

Vector2 Camera::pixelSize() const {
    return targetTexture ? Vector2(targetTexture->size()) : Screen::size();
}

float Camera::aspect() const {
    return pixelSize().x / pixelSize().y;
}

Matrix4 Camera::viewMatrix() const {
    // The conjugate of a unit rotation is its inverse. The position is turned by it too, because
    // the matrix rotates before it translates. The object's scale is left out.
    const Quaternion back = glm::conjugate(transform()->rotation());
    return Math::Compose(back * -transform()->position(), back, Vectors::One);
}

Matrix4 Camera::projectionMatrix() const {
    const Vector2 half = HalfExtentsAt(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::perspectiveLH_NO(fieldOfView * Math::Deg2Rad, aspect(), nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 local = transform()->InverseTransformDirection(point - transform()->position());
    // Only the divisor is adjusted, and the returned z stays the true depth. Behind a perspective
    // camera z is negative, which mirrors x and y, so callers must check z before they use them.
    const Vector2 half = HalfExtentsAt(std::abs(local.z) < LeastDepth ? LeastDepth : local.z);
    return {Vector2(local) / half / 2.0f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    // With a field of view of 60, an aspect of 2 and z = 10, half the view is about 11.55 by 5.77,
    // so the viewport point (1, 0.5) becomes (11.55, 0, 10) before it is turned into the world.
    const Vector3 local((Vector2(point) * 2.0f - 1.0f) * HalfExtentsAt(point.z), point.z);
    return transform()->position() + transform()->TransformDirection(local);
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    const Vector3 origin = ViewportToWorldPoint({point, nearClip});
    return {origin, Math::Normalized(ViewportToWorldPoint({point, farClip}) - origin)};
}

void Camera::Render() {
    if (targetTexture) {
        App::Get<Graphics>().DrawCamera(*this, *targetTexture);
    } else {
        Log::Error("{} has no target texture to draw into", sceneObject()->path());
    }
}

void Camera::OnEnable() {
    App::Get<Graphics>()._cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(App::Get<Graphics>()._cameras, this);
}

Vector2 Camera::HalfExtentsAt(float distance) const {
    // An orthographic view is equally large at each distance, so the distance counts only in
    // perspective.
    return Vector2(aspect(), 1) *
           (orthographic ? orthographicSize : distance * std::tan(fieldOfView * Math::Deg2Rad / 2));
}
