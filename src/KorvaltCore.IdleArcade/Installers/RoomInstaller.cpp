/*
 * Binds a room and its controllers, and can give the room a signal hub of its own below the
 * scene's. The scene hub is injected into the installer first, since `BindSignalHub` creates the
 * room's hub from it.
 */
#include "KorvaltCore.IdleArcade/Installers/RoomInstaller.h"

#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.Game/States/SceneStateHandler.h"
#include "KorvaltCore.IdleArcade/Controllers/RoomContext/ProductStoragesCollection.h"
#include "KorvaltCore.IdleArcade/Controllers/RoomContext/RoomSensorController.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(RoomInstaller);

void RoomInstaller::Describe(Fields& fields) {
    fields("_createSeparateRoomHub", _createSeparateRoomHub);
}

void RoomInstaller::Inject(Injector& inject) {
    Installer::Inject(inject);
    inject(sceneHub);
}

Room* RoomInstaller::room() const {
    return _roomCached.value();
}

void RoomInstaller::InstallBindings() {
    container->BindInstance(room());
    BindDefault<SceneObjectContextSwitchableTunnel>(container);
    BindDefault<RoomSensorController>(container);
    BindDefault<ProductStoragesCollection>(container);
    if (_createSeparateRoomHub) {
        BindSignalHub();
    }
}

void RoomInstaller::BindSignalHub() {
    // With both hubs in one container, the scene's is told apart by the `KCStr::Scene` id, and a
    // request without an id means the room's.
    container->BindInstance(sceneHub).WithId(KCStr::Scene);
    const std::shared_ptr<SignalHub> roomHub = sceneHub->CreateSub(name());
    // These signals are also passed on to the scene hub, so listeners outside the room still hear
    // them when they are raised on the room's hub.
    roomHub->Get<IASgnl::ProductStorageSignals::Interact>().SetDispatchToParent(true);
    roomHub->Get<IASgnl::ProductStorageSignals::StopInteraction>().SetDispatchToParent(true);
    roomHub->Get<IASgnl::MainCharacterSignals::ChangeRoom>().SetDispatchToParent(true);
    // The subclass hook runs before the hub is bound, so it must use the pointer it is given and
    // not look the hub up in the container.
    BindSignalHubInternal(roomHub.get());
    container->BindInstance(roomHub);
}

}
