/*
 * Fills the containers of interacting characters, with additions for the player's. The base
 * installer binds the view first and the model last, through two virtual steps that let a subclass
 * choose both types while the shared bindings between them stay the same. The main character runs
 * that sequence and then adds what its fields and the game settings switch on. Shoulder stacking
 * and joystick movement have installers of their own, so a character gets them only if they are
 * added.
 */
#include "KorvaltCore.IdleArcade/Installers/CharacterInstallers.h"

#include "KorvaltCore.Game/Controllers/Joystick/JoystickController.h"
#include "KorvaltCore.Game/Presenters/JoystickPresenter.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Game/States/SceneStateHandler.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/InteractionController.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/LayOnShoulderVisitorsStackingController.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/MainCharacterInteractionValidateController.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/MainCharacterMotion.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/MainCharacterRoomSpawnController.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/ProductsCarriersController.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/VisitorsStackingController.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(MainCharacterInstaller);
CONTENT_TYPE(InteractorCharacterLayOnShoulderVisitorStackingInstaller);
CONTENT_TYPE(MainCharacterMotorInstaller);

void MainCharacterInstaller::Describe(Fields& fields) {
    InteractorCharacterInstaller::Describe(fields);
    fields("_enableInteractionValidator", _enableInteractionValidator);
    fields("_enableMainCharacterSpawnSpots", _enableMainCharacterSpawnSpots);
}

void MainCharacterMotorInstaller::Describe(Fields& fields) {
    fields("_mover", _mover);
    fields("_simpleWalkerController", _simpleWalkerController);
    fields("_screenJoystickCharacterInput", _screenJoystickCharacterInput);
}

void InteractorCharacterInstallerBase::InstallBindings() {
    BindView();
    BindDefault<VisitorsStackingsCollection>(container);
    BindDefault<ProductsCarriersController>(container);
    BindDefault<InteractionController>(container);
    BindDefault<SceneObjectContextSwitchableTunnel>(container);
    BindCharacterModel();
}

// The default model, for a character that doesn't override this step. An override replaces this
// binding, so it must bind a model that can still be asked for as `InteractorCharacterModel`.
void InteractorCharacterInstallerBase::BindCharacterModel() {
    BindDefault<InteractorCharacterModel>(container);
}

void MainCharacterInstaller::InstallBindings() {
    // Binds the view, the shared controllers and, through the override of `BindCharacterModel`,
    // the `MainCharacterModel`; the steps below only add to that.
    InteractorCharacterInstaller::InstallBindings();
    // Read once, while the bindings are installed: changing the setting later neither adds nor
    // removes the joystick for this character.
    if (GameCoreSettings::def()->controls.enableJoystick) {
        BindDefault<JoystickController>(container);
        BindDefault<JoystickPresenter>(container);
    }
    if (_enableInteractionValidator) {
        BindDefault<MainCharacterInteractionValidateController>(container);
    }
    if (_enableMainCharacterSpawnSpots) {
        BindDefault<MainCharacterRoomSpawnController>(container);
        // The order belongs to the spawn controller, so it is set only where that controller is
        // bound.
        container->BindExecutionOrder<MainCharacterRoomSpawnController>(
            MainCharacterRoomSpawnController::ExecutionOrder);
    }
}

void MainCharacterInstaller::BindCharacterModel() {
    // Bound under its base type as well, so that code written for any interacting character, which
    // asks for `InteractorCharacterModel`, gets the player's model.
    BindInterfacesAndBaseAndSelfTo<InteractorCharacterModel, MainCharacterModel>(container).Eager();
}

void InteractorCharacterLayOnShoulderVisitorStackingInstaller::InstallBindings() {
    // Bound under the base type, so users ask for `VisitorsStackingController` and needn't know
    // how the visitors are carried.
    BindInterfacesAndBaseToAsDefault<VisitorsStackingController, LayOnShoulderVisitorsStackingController>(container);
}

void MainCharacterMotorInstaller::InstallBindings() {
    // These three are existing objects set in the content fields, not made by the container.
    container->BindInstance(_mover);
    container->BindInstance(_simpleWalkerController);
    container->BindInstance(_screenJoystickCharacterInput);
    BindDefault<JoystickCharacterInputController>(container);
    BindDefault<MainCharacterSpeedRatioController>(container);
    BindDefault<MainCharacterWalkerSpeedController>(container);
}

}
