#pragma once

#include "KorvaltCore.Game/Settings/Settings.h"

namespace KorvaltCore::Game {

/// How the on-screen joystick responds.
class JoystickSettings final : public Settings<JoystickSettings> {
public:
    /// What a partial deflection scales: both directions, only the one on the screen, or neither.
    enum class Stiffness { None, Semi, Full };

    void Describe(Fields& fields) override;

    bool useLastDirection = true;
    Vector2 defaultDirection{0, -1};
    bool clampAngles = false;
    Vector2 origin{0, 1};
    Vector2 angleMinMax{-180, 180};
    bool activateAtStart = true;
    /// State ids, with commas between them.
    std::string activateOnState;
    std::string deactivateOnState;
    /// In canvas units.
    float radius = 40;
    /// In pixels.
    float offsetToEnable = 5;
    bool followWhenOutside = true;
    Vector3 rotateScreenToWorld{90, 0, 0};
    Stiffness stiffness = Stiffness::None;
};

}
