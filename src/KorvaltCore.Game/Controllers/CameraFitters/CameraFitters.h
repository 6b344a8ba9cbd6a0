#pragma once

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
