#pragma once

#include "Core/Time.h"

/// The state behind `Time`. Only the app advances it.
struct Clock {
    void BeginFrame(double realSeconds);
    /// Enters the next fixed step if one is due; otherwise leaves the fixed steps.
    bool NextFixedStep();

    double time = 0;
    double realTime = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float smoothDeltaTime = 0;
    float realDeltaTime = 0;
    float scale = 1;
    float fixedDeltaTime = Time::DefaultFixedDeltaTime;
    std::int64_t frame = 0;
    bool inFixedStep = false;
};
