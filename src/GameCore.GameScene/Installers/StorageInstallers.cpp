#include "GameCore.GameScene/Installers/StorageInstallers.h"

#include "GameCore.GameScene/Controllers/RoomContext/CrateProductStoragesOpeningController.h"
#include "KorvaltCore.IdleArcade/Controllers/RoomContext/ProductStoragesCollection.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"

namespace GameCore::GameScene {

CONTENT_TYPE(StorageInstaller);
CONTENT_TYPE(Storage1Installer);
CONTENT_TYPE(Storage2Installer);

void StorageInstaller::InstallBindings() {
    BindDefault<ProductStoragesCollection>(container);
}

void Storage1Installer::InstallBindings() {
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
