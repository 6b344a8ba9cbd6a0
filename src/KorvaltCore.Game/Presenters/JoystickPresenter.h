#pragma once

#include "KorvaltCore.Game/API/JoystickAgents.h"
#include "KorvaltCore.Game/Controllers/Joystick/JoystickController.h"

namespace KorvaltCore::Game {

/// Hands the joystick's state to the views that draw it and to whatever it steers.
class JoystickPresenter final : public CoreController {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

private:
    void StartUsing();
    void StopUsing();
    void UpdateDirections();
    void UpdateFixedJoystick(IFixedJoystickScreenAgent& joystick);

    Ref<JoystickController> controller;
    std::vector<Ref<IJoystickAgent>> agents;
};

}
