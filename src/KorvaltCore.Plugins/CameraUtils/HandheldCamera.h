#pragma once

#include "Scene/SceneObject.h"

namespace KorvaltCore::Tools {

/// Bobs a camera up and down, and rolls it a little, while the player steers with the arrows or W, A, S and D.
class HandheldCamera final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Seconds from the middle of a bob to its top.
    float targetTime = 0.2f;
    float Smooth = 10;
    float AmplitudeHeight = 0.1f;
    /// Degrees.
    float AmplitudeRot = 1.5f;

private:
    void Start() override;
    void Update() override;
    /// From -1 to 1 and back while steering; 0 at rest.
    float NextProgress();

    float Progress = 0;
    float PassedStep = 1;
    float DefCamPos = 0;
    float DefCamRot = 0;
};

}
