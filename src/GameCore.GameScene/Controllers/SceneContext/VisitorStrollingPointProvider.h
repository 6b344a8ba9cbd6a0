#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::IdleArcade {
class Room;
class RoomsList;
class VisitorCharacterModel;
}

namespace GameCore::GameScene {

class ExhibitionSlotUnitView;
class ExhibitionStage;
class ExhibitionUnitView;

/// The places near the exhibitions where visitors stand and look around, handed out one visitor at a time.
class VisitorStrollingPointProvider final : public Implements<ControllerInternal, IInitializable> {
public:
    struct StrollPoint {
        Ref<Room> room;
        /// The visitor that holds it; empty while it is free.
        Ref<VisitorCharacterModel> visitorModel;
        Vector3 position;
        /// Towards what the visitor looks at from here; set each time the point is handed out.
        Vector3 lookDirection;
    };

    void Inject(Injector& inject) override;
    void Initialize() override;

    /// A free point in an open room, away from the visitor and not handed out lately. Where no point keeps to all of
    /// that, the recent ones and then the near ones are allowed too; null only when every point is held or no room
    /// with an opened exhibition has any.
    StrollPoint* GetPointAndOccupy(const VisitorPtr& visitorModel);

    static constexpr int LastPointsCount = 5;
    /// A point must lie further than this from the visitor, in units.
    static constexpr float MinDistance = 2;

private:
    /// What the provider knows of a room that has stroll points.
    struct RoomPlaces {
        Ref<Room> room;
        std::vector<Ref<ExhibitionUnitView>> exhibitions;
        /// Of all its tiers, hidden ones included.
        std::vector<Ref<ExhibitionSlotUnitView>> slots;
        Ref<ExhibitionStage> firstStage;
    };

    enum class Rules { All, AllowRecent, AllowNear };

    const RoomPlaces* PlacesOf(const Room* room) const;
    bool HasOpenedExhibition(const RoomPlaces& places) const;
    void CollectCandidates(Vector3 visitorPosition, Rules rules);
    Vector3 GetLookTarget(const StrollPoint& point) const;

    Ref<RoomsList> rooms;

    std::vector<RoomPlaces> _rooms;
    std::vector<StrollPoint> _strollPoints; // built once, so pointers into it stay valid
    std::vector<StrollPoint*> _cache;
    std::vector<StrollPoint*> _lastPoints; // oldest first
};

}
