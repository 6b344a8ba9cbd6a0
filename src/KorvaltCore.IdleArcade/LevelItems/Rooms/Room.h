#pragma once

#include "KorvaltCore.Game/LevelSystem/LevelMarkers.h"
#include "KorvaltCore.IdleArcade/API/VisitorInterfaces.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitViews.h"
#include "Physics/Collider.h"

namespace KorvaltCore::IdleArcade {

class RoomAroundDecorValidator;

/// A unit that is a room: it has an id, a sensor over its floor, and a container of its own.
class Room final : public Implements<UnitView, ILevelStage, IVisitorSpawnAllower> {
public:
    void Describe(Fields& fields) override;

    const std::string& id() const override { return _dataConfig->id; }
    bool IsVisitorsSpawnAllowed() const override { return isReady; }

    RoomDataConfig* dataConfig() const { return _dataConfig; }
    Collider* insideSensor() const { return _insideSensor; }
    /// Whether the player may start here next time.
    bool saveAsLastVisitedRoom() const { return _saveAsLastVisitedRoom; }

    bool isReady = false;

private:
    Ref<Collider> _insideSensor;
    Ref<RoomDataConfig> _dataConfig;
    bool _saveAsLastVisitedRoom = true;
};

/// The level's rooms, in order.
class RoomsList final : public UnitViews<Room> {
public:
    const std::vector<Ref<RoomAroundDecorValidator>>& aroundDecorValidators();

private:
    std::optional<std::vector<Ref<RoomAroundDecorValidator>>> _aroundDecorValidatorsCached;
};

}
