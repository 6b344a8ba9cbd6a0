/*
 * Extends the framework's room installer in two ways: one class reads a products group, which is
 * bound when a derived installer calls BindVisitorTuner, and the other adds the free money
 * controller after the inherited bindings.
 */
#include "GameCore.GameScene/Installers/RoomInstallers.h"

#include "KorvaltCore.IdleArcade/Controllers/RoomContext/FreeMoneyStoragesController.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"

namespace GameCore::GameScene {

CONTENT_TYPE(GCRoomInstaller);
CONTENT_TYPE(UnderConstructionRoomInstaller);

void GCRoomInstaller::Describe(Fields& fields) {
    RoomInstaller::Describe(fields);
    fields("_acceptableProductsGroup", _acceptableProductsGroup);
}

void UnderConstructionRoomInstaller::InstallBindings() {
    RoomInstaller::InstallBindings();
    BindDefault<FreeMoneyStoragesController>(container);
}

}
