/*
 * Binds the module's services by scope: the room saves for the project, and the general
 * controllers, products and mini-games for a scene. The scene parts are separate installers, so a
 * scene takes on products or mini-games by adding theirs. Two bindings of the general installer
 * are optional: dropping everything follows a module-wide setting, and the default payment
 * provider follows a field of the installer.
 */
#include "KorvaltCore.IdleArcade/Installers/SceneInstallers.h"

#include "KorvaltCore.IdleArcade/Controllers/SceneContext/DropAllController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/GraduallyPayingController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/GridGraphsController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/IAPopUpRunController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/MiniGameRunController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/PayProvider.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/PopUpSpawnerController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductOrderController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductSpawnController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductsAcceptController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductsController.h"
#include "KorvaltCore.IdleArcade/Models/ProductsModel.h"
#include "KorvaltCore.IdleArcade/Saves/RoomsSaveData.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(IdleArcadeProjectInstaller);
CONTENT_TYPE(IdleArcadeSceneInstaller);
CONTENT_TYPE(ProductsInstaller);
CONTENT_TYPE(MiniGamesInstaller);

void IdleArcadeSceneInstaller::Describe(Fields& fields) {
    fields("_enableDefaultPaymentProvider", _enableDefaultPaymentProvider);
}

void IdleArcadeProjectInstaller::InstallBindings() {
    // Bound at project level and not with a scene's controllers, so the room saves don't belong to
    // any single scene's bindings.
    BindDefault<RoomsSaveData>(container);
}

void IdleArcadeSceneInstaller::InstallBindings() {
    // A module-wide setting, read once during installation: it applies to each scene that uses
    // this installer, and changing it afterwards doesn't add or remove the controller.
    if (InteractSettings::def()->enableDropAll) {
        BindDefault<DropAllController>(container);
    }
    BindDefault<InteractorCharactersCollection>(container);
    BindDefault<GraduallyPayingController>(container);
    BindDefault<GridGraphsController>(container);
    BindDefault<PopUpSpawnerController>(container);
    BindDefault<IAPopUpRunController>(container);
    if (_enableDefaultPaymentProvider) {
        // Bound only as `IPayProvider`, so users can't ask for the default class itself and keep
        // working when a scene supplies another provider. Such a scene must switch the flag off,
        // or the interface would be bound twice.
        container->Bind<DefaultPayProvider>().As<IPayProvider>();
    }
}

// The model and the controllers that work on products are bound as one set, with no switches: a
// scene has all of them or none.
void ProductsInstaller::InstallBindings() {
    BindDefault<ProductsModel>(container);
    BindDefault<ProductsController>(container);
    BindDefault<ProductOrderController>(container);
    BindDefault<ProductsAcceptController>(container);
    BindDefault<ProductSpawnController>(container);
}

void MiniGamesInstaller::InstallBindings() {
    BindDefault<MiniGameRunController>(container);
}

}
