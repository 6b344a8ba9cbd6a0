#pragma once

#include "KorvaltCore.Game/API/JoystickAgents.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

class MainCharacterSimpleWalkerController;
class MainCharacterView;
class ProductsCarriersController;
class ScreenJoystickCharacterInput;
class VisitorsStackingsCollection;

/// Passes the joystick on to the player's walker and view.
class JoystickCharacterInputController final : public Implements<ControllerInternal, IJoystickWorldAgent> {
public:
    void Inject(Injector& inject) override;

    void JoystickStartUsing() override;
    void UpdateJoystickDirection(Vector3 direction) override;
    void JoystickStopUsing() override;

private:
    Ref<MainCharacterView> mainCharacter;
    Ref<ScreenJoystickCharacterInput> input;
};

/// Makes the player walk while carrying something, and run otherwise.
class MainCharacterWalkerSpeedController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    /// The largest speed ratio that the animator is given now.
    float maxRatio() const { return _maxRatio; }

private:
    void Validate();

    Ref<MainCharacterView> mainCharacter;
    Ref<MainCharacterSimpleWalkerController> walker;
    Ref<VisitorsStackingsCollection> visitorsStackingsCollection;
    Ref<ProductsCarriersController> productsCarriersController;

    float _maxRatio = 0;
};

/// Tells the player's animator how fast the body really goes, so that it does not run on the spot against a wall.
class MainCharacterSpeedRatioController final : public Implements<ControllerInternal, ILateTickable> {
public:
    void Inject(Injector& inject) override;

    void LateTick() override;

private:
    Ref<MainCharacterView> mainCharacter;
    Ref<MainCharacterSimpleWalkerController> walker;
    Ref<MainCharacterWalkerSpeedController> walkerSpeedController;

    float _lastRatio = -1;
};

class MainCharacterSpeedUpgradeController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;

    Ref<MainCharacterView> mainCharacter;
};

}
