/*
 * Binds a storage sector in two layers. The base installer supplies the collection of product
 * storages and, where an upgrade spot is authored, the controller for it. Each derived installer
 * calls the base and then adds the opening controllers of its own two rooms.
 */
#include "GameCore.GameScene/Installers/StorageInstallers.h"

#include "GameCore.GameScene/Controllers/ObjectContext/StorageUpgradeAvailableController.h"
#include "GameCore.GameScene/Controllers/RoomContext/CrateProductStoragesOpeningController.h"
#include "GameCore.GameScene/LevelItems/Rooms/RoomFacades.h"
#include "KorvaltCore.IdleArcade/Controllers/RoomContext/ProductStoragesCollection.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"

namespace GameCore::GameScene {

CONTENT_TYPE(StorageInstaller);
CONTENT_TYPE(Storage1Installer);
CONTENT_TYPE(Storage2Installer);

void StorageInstaller::Describe(Fields& fields) {
    Installer::Describe(fields);
    fields("_upgradeSpotView", _upgradeSpotView);
}

void StorageInstaller::InstallBindings() {
    BindDefault<ProductStoragesCollection>(container);
    // Without a spot the controller is left out too, so it never has to deal with a missing one.
    if (_upgradeSpotView) {
        container->BindInstance(_upgradeSpotView).WhenInjectedInto<StorageUpgradeAvailableController>();
        // The sector is looked up from this installer upwards while the bindings are made, so the
        // installer has to sit within its RoomsSector in the hierarchy.
        container->BindInstance(GetComponentInParent<RoomsSector>())
            .WhenInjectedInto<StorageUpgradeAvailableController>();
        BindDefault<StorageUpgradeAvailableController>(container);
    }
}

void Storage1Installer::InstallBindings() {
    // Keeps the collection and the upgrade part in the container; an override that skipped this
    // call would bind the opening controllers without them.
    StorageInstaller::InstallBindings();
    BindDefault<LivingRoomCrateProductStoragesOpeningController>(container);
    BindDefault<BedroomCrateProductStoragesOpeningController>(container);
}

void Storage2Installer::InstallBindings() {
    StorageInstaller::InstallBindings();
    BindDefault<KidsRoomCrateProductStoragesOpeningController>(container);
    BindDefault<OfficeRoomCrateProductStoragesOpeningController>(container);
}

}
