#pragma once

#include "Rendering/Texture.h"
#include "Scene/Component.h"
#include "Scene/Layer.h"

/// Films the scene along its object's forward axis. The main camera fills the screen every frame; one with a target
/// texture draws only when it is told to. Screen points are in pixels and viewport points from 0 to 1, both from the
/// lower left, with z the distance in front of the camera.
///
///     const Vector3 onScreen = Camera::main()->WorldToScreenPoint(head->position());
///     const Ray ray = Camera::main()->ScreenPointToRay(pointer.position);
///     _photoCamera->Render();
class Camera final : public Component {
public:
    /// Of the active cameras with no target texture, the one enabled last. Null if there is none.
    static Camera* main();

    void Describe(Fields& fields) override;

    /// The size of the target texture, or else of the screen.
    Vector2 pixelSize() const;
    float aspect() const;
    Matrix4 viewMatrix() const;
    Matrix4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    Vector3 ViewportToScreenPoint(Vector3 point) const { return point * Vector3(pixelSize(), 1); }
    Vector3 ScreenToViewportPoint(Vector3 point) const { return point / Vector3(pixelSize(), 1); }
    /// Starts on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const { return ViewportPointToRay(point / pixelSize()); }

    /// Draws into the target texture now, active or not. With no graphics device the picture is just the background.
    void Render();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of the view, in metres.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 200;
    LayerMask cullingMask;
    /// Behind everything, if the camera has a target texture or the scene has no sky.
    Color backgroundColor = Colors::Clear;
    Ref<RenderTexture> targetTexture;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Half the width and height of the view at that distance.
    Vector2 HalfExtentsAt(float distance) const;
};
