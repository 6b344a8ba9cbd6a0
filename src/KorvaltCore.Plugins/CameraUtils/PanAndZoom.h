#pragma once

#include "Rendering/Camera.h"

namespace KorvaltCore::Tools {

/// Moves its camera with two fingers and zooms it by pinching, never further out than the camera was at the start.
class PanAndZoom final : public Component {
public:
    void Describe(Fields& fields) override;

    float perspectiveZoomSpeed = 0.25f;
    float orthoZoomSpeed = 0.25f;

private:
    void Start() override;
    void Update() override;

    Ref<Camera> _camera;
    Vector2 initialMidpoint;
    Vector2 initialSceenMidPoint;
    float maximumOrthoSize = 0;
    float maximumFOVSize = 0;
};

}
