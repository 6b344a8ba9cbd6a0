#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitViews.h"

class VirtualCamera;

namespace GameCore::GameScene {

class ExhibitionStages;

/// One display stand of a room: up to three tiers of slots, one shown at a time.
class ExhibitionUnitView final : public UnitView {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    /// The tiers below it, inactive ones included.
    ExhibitionStages* stages() const;
    VirtualCamera* freeCratesVirtualCamera() const { return _freeCratesVirtualCamera; }
    const std::vector<int>& slotsDefaultPayedIndexes() const { return _slotsDefaultPayedIndexes; }

    Ref<Room> room;

private:
    /// What the free-crates presentation shows.
    Ref<VirtualCamera> _freeCratesVirtualCamera;
    /// The slots that are open from the start.
    std::vector<int> _slotsDefaultPayedIndexes;
    mutable Ref<ExhibitionStages> _stagesCached;
};

/// The exhibitions of one room, in order.
class ExhibitionUnitViews final : public UnitViews<ExhibitionUnitView> {
public:
    void Describe(Fields& fields) override;

    const std::vector<int>& defaultPayedIndexes() const { return _defaultPayedIndexes; }
    /// Added to the level of every exhibition's and every slot's price.
    int priceOffset() const { return _priceOffset; }

private:
    std::vector<int> _defaultPayedIndexes;
    int _priceOffset = 0;
};

}
