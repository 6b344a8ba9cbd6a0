#pragma once

#include "Cameras/VirtualCamera.h"
#include "KorvaltCore.Game/Module.h"
#include "KorvaltCore.Plugins/Enums.h"
#include "Rendering/Camera.h"

namespace KorvaltCore::Game {

/// Places a camera by the shape of the screen.
class CameraFitter : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateSelf() { UpdateInternal(); }

protected:
    virtual void UpdateInternal() {}

private:
    void FixedUpdate() override { UpdateOn(UpdateMethod::FixedUpdate); }
    void Update() override { UpdateOn(UpdateMethod::Update); }
    void LateUpdate() override { UpdateOn(UpdateMethod::LateUpdate); }
    void UpdateOn(UpdateMethod step);

    UpdateMethod _updateMethod = UpdateMethod::None;
};

/// Backs off until a width of the world fills the screen.
class CameraFitterByWorldWidth final : public CameraFitter {
public:
    void Describe(Fields& fields) override;

    Ref<Camera> cam;
    float centerX = 0;
    float width = 6;
    float minWidth = 10;
    float multiplier = 1;

protected:
    void UpdateInternal() override;

private:
    float _distance = 0;
    float _frustumHeight = 0;
};

/// Pulls a virtual camera's framing back until a width of the world round the framed point fills the screen, so that a
/// tall phone sees as much of the level from side to side as a short one. For a camera that looks along +z at a target
/// on the ground, it can also hold the framed point back so that the bottom of the screen shows no ground nearer than
/// `nearestGroundZ`. It fits once when it wakes, before the main camera's distance controller takes that distance as
/// its default, and again on `UpdateSelf()`.
class CameraFramingFitterByWorldWidth final : public CameraFitter {
public:
    void Describe(Fields& fields) override;

    float width = 12;
    /// Keeps a wide screen from pulling the camera in too close.
    float minDistance = 10;
    float nearestGroundZ = -std::numeric_limits<float>::infinity();

protected:
    void Awake() override { UpdateInternal(); }
    void UpdateInternal() override;
};

/// Shifts along z in proportion to the screen's ratio of width to height.
class CameraFitterZByScreenRatio final : public CameraFitter {
public:
    void Describe(Fields& fields) override;

protected:
    void UpdateInternal() override;

private:
    Vector3 _originalPosition;
    float _lowerRatio = 0;
    float _lowerOffsetZ = 0;
    float _upperRatio = 0;
    float _upperOffsetZ = 0;
};

}
