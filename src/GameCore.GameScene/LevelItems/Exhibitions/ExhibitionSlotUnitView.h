#pragma once

#include "GameCore.GameScene/Models/ExhibitionSlotUnitModel.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/HintSpots.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitViews.h"

namespace GameCore::GameScene {

class ExhibitionSlotCollectingUnitController;
class ExhibitionSlotModelCreator;
class ExhibitionSlotsFillingController;
class ExhibitionSlotsOpeningController;
class ExhibitionStage;

/// Marks the object that shows a slot's furniture, its first child; it is hidden while the slot is empty.
class ExhibitionSlotItem final : public Component {};

/// One place of a tier where a crate becomes a piece of furniture.
class ExhibitionSlotUnitView final : public UnitView {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override;

    /// Where a crate goes.
    ProductHintSpot* spot() const { return _spot; }
    const std::vector<Ref<Transform>>& visitorSelectPoints() const { return _visitorSelectPoints; }
    ExhibitionStage* stage() const;
    ExhibitionSlotItem* item() const;

    Ref<ExhibitionSlotCollectingUnitController> collectingController;
    Ref<ExhibitionSlotsFillingController> fillingController;
    Ref<ExhibitionSlotModelCreator> modelCreator;
    Ref<Room> room;

    ExhibitionSlotModelPtr model;
    /// Set by the tier's opening controller as it is injected.
    Ref<ExhibitionSlotsOpeningController> openingController;

private:
    Ref<ProductHintSpot> _spot;
    /// Where a visitor stands to take the item.
    std::vector<Ref<Transform>> _visitorSelectPoints;
    mutable Ref<ExhibitionStage> _stageCached;
    mutable Ref<ExhibitionSlotItem> _itemCached;
};

/// The slots of one tier, sold in any order.
class ExhibitionSlotsUnitView final : public UnitViews<ExhibitionSlotUnitView> {};

}
