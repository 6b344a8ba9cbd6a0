#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "Physics/Collider.h"

namespace KorvaltCore::IdleArcade {

class Room;

/// Tells whatever walks in or out of a room where it is.
class RoomSensorController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

private:
    void OnEnter(const Collider* other);
    void OnExit(const Collider* other);

    Ref<Room> room;
};

/// A condition for opening a room. A subclass signals when it may have changed.
class ConditionRosProvider : public ControllerInternal {
public:
    virtual bool IsConditionMet() const = 0;

    TheSignal<> onChange;
};

}
