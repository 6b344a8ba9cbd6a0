/*
 * Connects the joystick to the player's walk and keeps speed and animation in step with it.
 * Joystick calls set the direction and start or stop the walk. The speed controller picks the
 * walking or running speed from what is carried, and does so again when the load changes or a
 * speed upgrade is signalled. The ratio controller compares the body's velocity with that speed,
 * caps the result at the current maximum and passes it to the view.
 */
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/MainCharacterMotion.h"

#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/ProductsCarriersController.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/VisitorsStackingController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/Walkers.h"
#include "KorvaltCore.Plugins/Extensions/NumberExtensions.h"

namespace KorvaltCore::IdleArcade {

namespace {

constexpr float RatioStep = 0.01f;

}

void JoystickCharacterInputController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(mainCharacter);
    inject(input);
}

void MainCharacterWalkerSpeedController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(mainCharacter);
    inject(walker);
    inject(visitorsStackingsCollection);
    inject(productsCarriersController);
}

void MainCharacterSpeedRatioController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(mainCharacter);
    inject(walker);
    inject(walkerSpeedController);
}

void MainCharacterSpeedUpgradeController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(mainCharacter);
}

void JoystickCharacterInputController::JoystickStartUsing() {
    // The joystick starts again each frame that its base follows a finger beyond the rim. That is still one walk, and
    // a new start would make the stop that ends it look like a twitch on the spot.
    if (!mainCharacter->isMoving()) {
        mainCharacter->StartMoving();
    }
}

void JoystickCharacterInputController::UpdateJoystickDirection(Vector3 direction) {
    input->SetJoystickDirection(direction);
}

void JoystickCharacterInputController::JoystickStopUsing() {
    // Cleared whether or not a walk was under way.
    input->SetJoystickDirection(Vectors::Zero);
    // A tap that never became a walk ends none: it must not fire the items round a character that stands.
    if (mainCharacter->isMoving()) {
        mainCharacter->StopMoving();
    }
}

void MainCharacterWalkerSpeedController::Construct() {
    visitorsStackingsCollection->onChange.On(this, &MainCharacterWalkerSpeedController::Validate);
    productsCarriersController->onChange.On(this, &MainCharacterWalkerSpeedController::Validate);
    mainCharacter->onSpeedUpgrade.On(this, &MainCharacterWalkerSpeedController::Validate);
    // Sets the speed and the maximum ratio once now, as the signals report later changes alone.
    Validate();
}

void MainCharacterWalkerSpeedController::Validate() {
    // A single visitor or product is enough to switch to walking.
    const bool isCarrying =
        visitorsStackingsCollection->visitorsCount() > 0 || productsCarriersController->CountAll() > 0;
    walker->movementSpeed = isCarrying ? mainCharacter->walkingSpeed() : mainCharacter->runningSpeed();
    _maxRatio = isCarrying ? mainCharacter->walkingAnimationRatio() : mainCharacter->runningAnimationRatio();
}

void MainCharacterSpeedRatioController::LateTick() {
    float ratio = 0;
    // The speed test also guards the division below.
    if (mainCharacter->isMoving() && walker->movementSpeed > 0) {
        // A body moving at 1.5 with a movement speed of 3 gives 0.5; held back by a wall, it falls
        // towards 0.
        ratio = NumberExtensions::RoundToNearest(
            glm::length(mainCharacter->rigidbody()->velocity()) / walker->movementSpeed, RatioStep);
    }
    ratio = std::min(ratio, walkerSpeedController->maxRatio());
    // Small wavers are held back: after 0.50, a value of 0.52 gets through. The initial -1 lets
    // the first value pass, even 0.
    if (std::abs(ratio - _lastRatio) > RatioStep) {
        _lastRatio = ratio;
        mainCharacter->SetSpeedRatio(ratio);
    }
}

}
