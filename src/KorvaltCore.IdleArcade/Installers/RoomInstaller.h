#pragma once

#include "Injection/Context.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"

namespace KorvaltCore::IdleArcade {

/// Fills the container of the room on its object.
class RoomInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void InstallBindings() override;

    Room* room() const;

protected:
    /// For a subclass to mark or bind more, when the room has a hub of its own.
    virtual void BindSignalHubInternal(SignalHub* /*roomContextHub*/) {}

    Ref<SignalHub> sceneHub;

private:
    void BindSignalHub();

    bool _createSeparateRoomHub = false;
    CachedComponent<Room> _roomCached{this};
};

}
