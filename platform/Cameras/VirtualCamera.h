#pragma once

#include "Core/Math.h"
#include "Scene/Transform.h"

#include <limits>

/// Keeps a virtual camera at a distance from what it follows, with that target in the middle of the picture. The
/// camera keeps its own rotation, so turning it circles the target.
class CameraFraming final : public Component {
public:
    void Describe(Fields& fields) override;

    float cameraDistance = 10;
    /// From the target to the point that is framed, in world axes.
    Vector3 trackedOffset;
    /// About how many seconds the camera lags behind.
    float damping = 0.15f;
    /// The framed point stays within these, in world axes, however far the target walks.
    Vector3 focusMin{-std::numeric_limits<float>::infinity()};
    Vector3 focusMax{std::numeric_limits<float>::infinity()};
};

/// Shakes the picture of a virtual camera. It never draws on the game's random numbers.
class CameraNoise final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The turn that the noise gives the camera at that time.
    Quaternion Sample(float time) const;

    /// 0 is still.
    float amplitudeGain = 0;

private:
    /// At a gain of 1.
    Vector3 _degrees{0.6f, 0.6f, 0.3f};
    float _frequency = 9;
};

/// What a camera shows.
struct CameraView {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60;
};

/// A point of view that the `CameraBrain` can take. Of those that are active, the live one has the highest priority
/// and, among equals, was activated last. `CameraFraming` and `CameraNoise` on its object move it.
///
///     "components": { "VirtualCamera": { "fieldOfView": 35 }, "CameraFraming": { "cameraDistance": 17 } }
///     camera->follow = player->transform();
///     camera->sceneObject()->SetActive(true);
class VirtualCamera final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Null if it has none.
    CameraFraming* framing() const { return GetComponent<CameraFraming>(); }
    CameraNoise* noise() const { return GetComponent<CameraNoise>(); }

    int priority = 10;
    Ref<Transform> follow;
    float fieldOfView = 40;
    /// Clear it to have the camera take its next framing at once, with no damping. A new target does the same.
    bool previousStateIsValid = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraBrain;

    /// The live camera, or null.
    static VirtualCamera* Foremost();
    CameraView Advance(float seconds);

    Ref<CameraFraming> _framing;
    Ref<CameraNoise> _noise;
    Ref<Transform> _framed;
    Vector3 _focus;
    bool _isNewlyEnabled = false;
};
